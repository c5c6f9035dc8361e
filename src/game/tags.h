/*
 * Gives each tag a constant, so that a misspelt name in code fails to compile instead of finding
 * nothing at run time. The strings themselves are not checked by the compiler: one that is changed
 * here must be changed in the data too. Constants are spelt like their strings except where a
 * string holds a hyphen.
 */
#pragma once

#include "engine/core/name.h"

/// The tags by which components find each other. assets/game.yaml lists the same for the data.
namespace game::tag {

// The camera rigs are looked up as named children of the object with this tag.
inline constexpr engine::Name Managers = "Managers";
inline constexpr engine::Name State = "State";
// This tag and the next decide which Side an object belongs to, and each is the other's partner
// tag. An object with neither does not count as a fighter.
inline constexpr engine::Name Player = "Player";
inline constexpr engine::Name Player2 = "Player2";
inline constexpr engine::Name MainCamera = "MainCamera";
inline constexpr engine::Name Cameras = "Cameras";
inline constexpr engine::Name Group = "Group";
inline constexpr engine::Name Bounds = "Bounds";
// Special effects appear at this object, and it is lowered during a summoning. While none exists,
// the Special button is not even read.
inline constexpr engine::Name Midpoint = "Midpoint";
inline constexpr engine::Name black = "black";
inline constexpr engine::Name Fade = "Fade";
inline constexpr engine::Name gameover = "gameover";
inline constexpr engine::Name Pausemenu = "Pausemenu";
inline constexpr engine::Name Hud = "Hud";
inline constexpr engine::Name HudDanger = "HudDanger";
inline constexpr engine::Name JOY = "JOY";
inline constexpr engine::Name Victory = "Victory";
inline constexpr engine::Name SaveMan = "SaveMan";
inline constexpr engine::Name Music = "Music";
inline constexpr engine::Name Vidplayer = "Vidplayer";
inline constexpr engine::Name AiAudioManager = "AiAudioManager";
inline constexpr engine::Name FG = "FG";
inline constexpr engine::Name Enemy = "Enemy";
inline constexpr engine::Name Range = "Range";
inline constexpr engine::Name Break = "Break";
inline constexpr engine::Name Vosktoid = "Vosktoid";
inline constexpr engine::Name Boss = "Boss";
inline constexpr engine::Name EddyBoss = "EddyBoss";
inline constexpr engine::Name Kim = "Kim";
inline constexpr engine::Name Dirk = "Dirk";
inline constexpr engine::Name ZoemDorv = "ZoemDorv";
inline constexpr engine::Name Pelktello = "Pelktello";
inline constexpr engine::Name MegaManP1 = "MegaManP1";
// The string has a hyphen, which a C++ name cannot contain, so constant and tag differ here and in
// the next line.
inline constexpr engine::Name MegaManP2Top = "MegaManP2-top";
inline constexpr engine::Name MegaManP2Bottom = "MegaManP2-bottom";
inline constexpr engine::Name MegaManP3 = "MegaManP3";
inline constexpr engine::Name beamTag = "beamTag";
inline constexpr engine::Name charge = "charge";
inline constexpr engine::Name Transform = "Transform";
inline constexpr engine::Name SpawnPoint1 = "SpawnPoint1";
inline constexpr engine::Name SpawnPoint2 = "SpawnPoint2";
inline constexpr engine::Name TeleportPoint1 = "TeleportPoint1";
inline constexpr engine::Name Stopper = "Stopper";
inline constexpr engine::Name TopStopper = "TopStopper";
inline constexpr engine::Name Answers = "Answers";

}  // namespace game::tag
