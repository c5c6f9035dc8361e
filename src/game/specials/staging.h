#pragma once

#include "engine/camera/camera_rig.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/level_settings.h"

/// The steps by which a special is put on: camera, fighter and effect. Each is skipped if its object is missing.
namespace game::staging {

using Rig = engine::Ref<engine::CameraRig>;
using Lens = float engine::CameraRig::*;

inline constexpr float leadIn = 0.5F;    ///< Seconds from the press to the effect.
inline constexpr float showTime = 1.8F;  ///< Seconds from the effect to the fighter's release.
inline constexpr float damping = 2;

/// The game-mode object's camera of this name, running or not.
Rig findRig(const engine::World& world, engine::Name name);
/// The stage's settings own the glide, so that it outlives a fighter but not the scene.
void zoom(engine::Ref<LevelSettings> level, Rig rig, Lens lens, float size, float seconds);
/// Moves the Midpoint up by `rise`, and into the play plane.
void shift(engine::ObjectRef midpoint, float rise);

/// Roots a fighter and puts it out of harm's way, or undoes both. It can still strike.
void setHeld(const Fighter& fighter, bool held);
void standStill(engine::AnimatorRef animator);
void createAt(engine::ObjectRef place, engine::Template effect);

}  // namespace game::staging
