#include "playtest/bot/survey.h"

#include "engine/camera/camera_rig.h"
#include "game/fighters/hit_target.h"
#include "game/flow/stage/gate.h"

namespace playtest {

using namespace engine;

Survey::Survey(const World& world) : reach{{-infinity, -4.5F}, {infinity, -1.4F}} {
    world.each<CameraRig>([&](const CameraRig& rig) {
        if (!rig.confiner) return;
        reach.min.x = rig.confiner->bounds().min.x + 1;
        reach.max.x = rig.confiner->bounds().max.x - 1;
    });
    world.each<game::Gate>([&](const game::Gate& exit) { gate = exit.object().position(); });
    // By their colliders, since a target's own component may be switched off.
    world.each<Collider>([&](const Collider& collider) {
        const auto target = collider.sibling<game::HitTarget>();
        if (!target) return;
        const Target seen{collider.object(), collider.bounds().centre(), target->remainingHealth(), target->canhit,
                          target->isGuarding()};
        (target->targetKind() == game::HitTarget::Kind::Prop ? props : foes).push_back(seen);
    });
}

}  // namespace playtest
