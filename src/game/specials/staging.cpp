/*
 * Carries out the single moves of a special: gliding a camera value, shifting the Midpoint,
 * holding the fighter and creating the effect. Nothing is remembered here, so a caller undoes a
 * move by calling again with the opposite value.
 */
#include "game/specials/staging.h"

#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game::staging {

Rig findRig(const engine::World& world, engine::Name name) {
    return world.findByTag(tag::Managers).child(name).component<engine::CameraRig>();
}

void zoom(engine::Ref<LevelSettings> level, Rig rig, Lens lens, float size, float seconds) {
    if (!level || !rig) return;
    // The tween calls these long after zoom() has returned, when the camera may be gone, so both
    // test the rig again.
    const auto get = [rig, lens] { return rig ? (*rig).*lens : 0; };
    const auto set = [rig, lens](float value) {
        if (rig) (*rig).*lens = value;
    };
    level->play(engine::Tween().to(get, set, size, seconds));
}

void shift(engine::ObjectRef midpoint, float rise) {
    if (!midpoint) return;
    // Relative to the present place: shifts of -offset and then offset cancel out.
    midpoint->setPosition(midpoint->position() + engine::Vec2{0, rise});
    midpoint->z = 0;
}

void setHeld(const Fighter& fighter, bool held) {
    fighter.movement.setEnabled(!held);
    if (fighter.health) fighter.health->Invulnarable = held;
}

void standStill(engine::AnimatorRef animator) {
    animator.raise(pose::Idle);
    animator.clear({pose::Walking, pose::Running});
}

void createAt(engine::ObjectRef place, engine::Template effect) {
    if (place) place->world().create(effect, place->position(), place->rotation());
}

}  // namespace game::staging
