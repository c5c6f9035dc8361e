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
inline constexpr engine::Name Black = "Black";
inline constexpr engine::Name GateToNextLevel = "GateToNextLevel";
inline constexpr engine::Name PressButton = "PressButton";
inline constexpr engine::Name GO = "GO";
inline constexpr engine::Name StageManager = "StageManager";
inline constexpr engine::Name damageArea = "damageArea";

// A fighter's children.
inline constexpr engine::Name AttackPos = "AttackPos";
inline constexpr engine::Name ElbowAttackPos = "ElbowAttackPos";
inline constexpr engine::Name AIChecks = "AI Checks";

// A fighter's slots, and the part that projectiles hit.
inline constexpr engine::Name Point1 = "Point1";
inline constexpr engine::Name Point2 = "Point2";
inline constexpr engine::Name MiddlePoint1 = "MiddlePoint1";
inline constexpr engine::Name MiddlePoint2 = "MiddlePoint2";
inline constexpr engine::Name FarPoint1 = "FarPoint1";
inline constexpr engine::Name FarPoint2 = "FarPoint2";
inline constexpr engine::Name ProjHitPoint = "ProjHitPoint";

// An enemy's children.
inline constexpr engine::Name MyAttackPos = "MyAttackPos";
inline constexpr engine::Name Shadow = "Shadow";
inline constexpr engine::Name FlyShadow = "FlyShadow";
inline constexpr engine::Name ShootPos = "ShootPos";
inline constexpr engine::Name POPUP = "POPUP";
/// The shockwave of a stomping boss.
inline constexpr engine::Name Wave = "Wave";
inline constexpr engine::Name PO = "PO";

// What enemies look for in a scene.
inline constexpr engine::Name Fighter1 = "Player1(Clone)";
inline constexpr engine::Name Fighter2 = "Player2(Clone)";
inline constexpr engine::Name Checker = "Checker";
inline constexpr engine::Name Block = "Block";
inline constexpr engine::Name Blocker1 = "Block1";
inline constexpr engine::Name Blocker2 = "Block1 (1)";
inline constexpr engine::Name Blockers = "Blockers";
inline constexpr engine::Name RestingSpot = "Asset 7";
inline constexpr engine::Name radiusPoint = "radiusPoint";

}  // namespace game::named
