// The ambush with which a Dirk answers a hit when he has `isKim`.
#include "game/bosses/kim_dirk/dirk_brain.h"

namespace game {

using namespace engine;

void DirkAIStateManager::answerWithAmbush() {
    if (health().CurrentHealth <= 0) return;
    health().Invulnarable = true;
    movement().FacePlayer();
    // The hit state comes by again while the routine runs; `HasPlayed` keeps a second one from
    // starting until the first has cleared it.
    if (!std::exchange(HasPlayed, true)) start(SpawnPlay());
}

Routine DirkAIStateManager::SpawnPlay() {
    log("How Quick");
    co_await holdPose(pose::KnockBack, 1.2F);
    const ObjectRef fighter = findByTag(tag::Player);
    // Looked up after the 1.2 s pose, so he lands beside the fighter's present place: for a
    // fighter at x = 10, at x = 7.5.
    if (fighter) {
        object().setPosition(fighter->position() - Vec2{2.5F, 0});
    } else {
        teleportTo(entry(KimSpawnpoint, 3));
    }
    const Name arrival = fighter ? pose::Slash3 : pose::Respawn;
    co_await holdPose(pose::GetUp, 0.01F);
    co_await holdPose(arrival, 0.5F);

    isHit = false;
    health().Invulnarable = false;
    HasPlayed = false;
    myState = State::attack;
}

}  // namespace game
