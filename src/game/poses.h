#pragma once

#include <initializer_list>

#include "engine/core/ref.h"

namespace engine {
class Animator;
}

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

// Screens and signs.
inline constexpr Name fader = "fader";
inline constexpr Name go = "go";

// All three are safe on an empty reference.
void set(engine::Ref<engine::Animator> animator, Name pose, bool on);
void clear(engine::Ref<engine::Animator> animator, std::initializer_list<Name> poses);
bool isOn(engine::Ref<engine::Animator> animator, Name pose);

}  // namespace game::pose
