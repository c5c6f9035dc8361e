#pragma once

#include "engine/core/name.h"

/// The names of the animation booleans that code sets.
namespace game::pose {

using engine::Name;

// Getting about.
inline constexpr Name Idle = "Idle";
inline constexpr Name Walking = "Walking";
inline constexpr Name Running = "Running";
inline constexpr Name Jumping = "Jumping";

// Attack and defence.
inline constexpr Name Slash1 = "Slash1";
inline constexpr Name Slash2 = "Slash2";
inline constexpr Name Slash3 = "Slash3";
inline constexpr Name Slash4 = "Slash4";
inline constexpr Name Slash5 = "Slash5";
inline constexpr Name Slash6 = "Slash6";
inline constexpr Name Slash7 = "Slash7";
inline constexpr Name Kick = "Kick";
inline constexpr Name Charge = "Charge";
inline constexpr Name Elbow = "Elbow";
inline constexpr Name AirPunch = "AirPunch";
inline constexpr Name Dash = "Dash";
inline constexpr Name Block = "Block";

// Taking blows.
inline constexpr Name TakeDamage1 = "TakeDamage1";
inline constexpr Name TakeDamage2 = "TakeDamage2";
inline constexpr Name TakeDamage3 = "TakeDamage3";
inline constexpr Name KnockBack = "KnockBack";
inline constexpr Name Downed = "Downed";
inline constexpr Name GetUp = "GetUp";
inline constexpr Name Alive = "Alive";
inline constexpr Name Respawn = "Respawn";
inline constexpr Name Respawn2 = "Respawn2";
inline constexpr Name Stumble = "Stumble";

// Bosses' antics and entrances.
inline constexpr Name Idle2 = "Idle2";
inline constexpr Name Idle4 = "Idle4";
inline constexpr Name Idle5 = "Idle5";
inline constexpr Name Idle6 = "Idle6";
inline constexpr Name SpawnIn = "SpawnIn";
inline constexpr Name SpawnOut = "SpawnOut";
inline constexpr Name Teleport = "Teleport";
inline constexpr Name TeleportIn = "TeleportIn";
inline constexpr Name Transform = "Transform";
inline constexpr Name Armed = "Armed";
inline constexpr Name ready = "ready";

// Pelktello's own.
inline constexpr Name Fly = "Fly";
inline constexpr Name FlyAttack = "FlyAttack";
inline constexpr Name DamageFly = "DamageFly";
inline constexpr Name Idle1 = "Idle1";
inline constexpr Name PowerUp = "PowerUp";

// Specials, items and props.
inline constexpr Name Summon = "Summon";
inline constexpr Name Explode = "Explode";
inline constexpr Name Loop = "Loop";
inline constexpr Name Pickup = "Pickup";
inline constexpr Name Hit = "Hit";
inline constexpr Name Destroy = "Destroy";

// Hit words and projectiles.
inline constexpr Name pop1 = "pop1";
inline constexpr Name pop2 = "pop2";
inline constexpr Name pop3 = "pop3";
inline constexpr Name pop4 = "pop4";
inline constexpr Name destroy = "destroy";

// Screens and signs.
inline constexpr Name fader = "fader";
inline constexpr Name go = "go";

}  // namespace game::pose
