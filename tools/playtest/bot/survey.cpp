/*
 * Reads the stage into plain values once, on construction. Nothing is refreshed later, so each
 * frame needs a new survey.
 */
#include "playtest/bot/survey.h"

#include "engine/camera/camera_rig.h"
#include "engine/render/sprite.h"
#include "game/fighters/hit_target.h"
#include "game/fighters/picture_fence.h"
#include "game/flow/stage/gate.h"
#include "game/flow/stage/sections/section_spawners.h"

namespace playtest {

using namespace engine;

Survey::Survey(const World& world) {
    float margin = 0;
    // Has to come before the camera's bounds, which are drawn in by this margin. Without a fence
    // it stays 0.
    world.each<game::PictureFence>([&](const game::PictureFence& fence) { margin = fence.margin; });
    world.each<CameraRig>([&](const CameraRig& rig) {
        if (!rig.confiner) return;
        firstX = rig.confiner->bounds().min.x + margin;
        lastX = rig.confiner->bounds().max.x - margin;
    });
    // A wall overrules the camera's bound on its side, and half a unit is kept clear of it. A side
    // with neither stays at 0.
    if (const auto wall = world.findByName("Left Wall").component<Collider>()) firstX = wall->bounds().max.x + 0.5F;
    if (const auto wall = world.findByName("Right Wall").component<Collider>()) lastX = wall->bounds().min.x - 0.5F;
    world.each<game::Gate>([&](const game::Gate& exit) { gate = exit.object().position(); });
    world.each<game::StageSpawner>([&](const game::StageSpawner& /*spawner*/) { wavesRunning = true; });
    // By their colliders, since a target's own component may be switched off.
    world.each<Collider>([&](const Collider& collider) {
        const auto target = collider.sibling<game::HitTarget>();
        const auto figure = collider.sibling<Sprite>();
        // A target with no sprite beside its collider still counts; only a sprite that is switched
        // off hides one.
        if (!target || (figure && !figure->isEnabled())) return;  // Nobody goes for a boss who is in hiding.
        const Target seen{collider.object(), collider.bounds().centre(), target->remainingHealth(), target->canhit,
                          target->isGuarding()};
        (target->targetKind() == game::HitTarget::Kind::Prop ? props : foes).push_back(seen);
    });
}

}  // namespace playtest
