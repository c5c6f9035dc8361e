#pragma once

#include "engine/core/name.h"

/// The object names by which components find each other.
namespace game::named {

inline constexpr engine::Name SingleplayerCam = "SingleplayerCam";
inline constexpr engine::Name MultiplayerCam = "MultiplayerCam";
inline constexpr engine::Name MusicManager = "Music Manager";
inline constexpr engine::Name LevelSettings = "LevelSettings";
inline constexpr engine::Name SpawnPoint = "SpawnPoint";
inline constexpr engine::Name Bounds = "Bounds";
inline constexpr engine::Name Health = "Health";
inline constexpr engine::Name Stamina = "Stamina";
inline constexpr engine::Name go = "go";

// A fighter's children.
inline constexpr engine::Name AttackPos = "AttackPos";
inline constexpr engine::Name ElbowAttackPos = "ElbowAttackPos";
inline constexpr engine::Name AIChecks = "AI Checks";

}  // namespace game::named
