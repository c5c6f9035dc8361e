// The moves that a Dirk has only with the flags of other kinds.
#include "game/bosses/kim_dirk/dirk_brain.h"

namespace game {

using namespace engine;

// The flying shooter.

void DirkAIStateManager::considerShooting() {
    movement().DescideNo = ring::near;
    // Both ends count: he shoots at 13 units but not at 13.5. Nearer than `distFromPoint` he holds
    // his fire.
    if (_distFromPlayer >= movement().distFromPoint && _distFromPlayer <= 13) beginAttack();
}

void DirkAIStateManager::considerLanding() {
    // He lands from 16 units on, while shooting starts at 13 or less. The gap keeps him from
    // flipping between the two at one distance.
    if (attacks().AnimationPlaying || _distFromPlayer < 16) return;
    for (int times = 0; times < 2; ++times) log("Has moved to player fly mode");
    myState = State::moveToPlayer;
}

// The long-armed brawler.

void DirkAIStateManager::considerHandThrow() {
    // Too near is refused as well as too far; exactly 8 units still counts.
    if (_distFromPlayer < movement().distFromPoint || _distFromPlayer > 8) return;
    _canAttack = true;
    log("Has reached hand point");
    throwHand();
}

// The teleporter.

void DirkAIStateManager::answerWithAmbush() {
    if (health().CurrentHealth <= 0) return;
    health().Invulnarable = true;
    movement().FacePlayer();
    if (!std::exchange(HasPlayed, true)) start(SpawnPlay());
}

Routine DirkAIStateManager::SpawnPlay() {
    log("How Quick");
    co_await holdPose(pose::KnockBack, 1.2F);
    const ObjectRef fighter = findByTag(tag::Player);
    if (fighter) {
        object().setPosition(fighter->position() - Vec2{2.5F, 0});
    } else {
        // With no fighter to land beside, he uses the spawn point at index 3 and shows the respawn
        // pose instead of a slash.
        teleportTo(entry(KimSpawnpoint, 3));
    }
    const Name arrival = fighter ? pose::Slash3 : pose::Respawn;
    co_await holdPose(pose::GetUp, 0.01F);
    co_await holdPose(arrival, 0.5F);

    isHit = false;
    health().Invulnarable = false;
    // Cleared before he attacks again, or the next hit would find the latch set and start no
    // ambush.
    HasPlayed = false;
    myState = State::attack;
}

}  // namespace game
