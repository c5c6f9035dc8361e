// William calls his bouncers, hides, and comes back.
#include "engine/render/sprite.h"
#include "game/bosses/william_eddy/william/william_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

// One call for bouncers: the health at which it falls due, his own flag that it was made, whether
// a second bouncer comes, and the state that follows.
struct WilliamAIStateManager::Summon {
    int health;
    bool WilliamAIStateManager::*isMade;
    bool bringsTwo;
    State then;
};

// Rows run from high to low health and the first open one wins, so calls he skipped are made up in
// order. At 90 health with none made, the 200 row comes first, then 150, then 100.
const WilliamAIStateManager::Summon* WilliamAIStateManager::dueSummon() const {
    static constexpr Summon summons[] = {
        {200, &WilliamAIStateManager::HasReached200, false, State::teleport},
        {150, &WilliamAIStateManager::HasReached150, true, State::teleport},
        {100, &WilliamAIStateManager::HasReached100, true, State::moveToPlayer},
    };
    for (const Summon& summon : summons) {
        if (health().CurrentHealth <= summon.health && !(this->*summon.isMade)) return &summon;
    }
    return nullptr;
}

void WilliamAIStateManager::summonIfDue() {
    if (dueSummon()) myState = State::spawnEnemy;
}

// Adds up frame time over many calls and does nothing else until `SpawnTime` is reached.
void WilliamAIStateManager::callBouncers() {
    health().Invulnarable = true;
    stopEverything();
    setPose(pose::Idle5);
    Timetowait += frameTime();
    if (Timetowait < SpawnTime) return;

    Timetowait = 0;
    clearPose(pose::Idle5);
    noOfHits = 0;
    const Summon* summon = dueSummon();
    myState = summon ? summon->then : State::moveToPlayer;  // He may have healed past the call meanwhile.
    if (!summon) return;
    // Marked here and not in summonIfDue(), so a call that is broken off before this point stays
    // due.
    this->*summon->isMade = true;
    BouncerHolder1 = createAt(Bouncer1, Spawner1);
    if (summon->bringsTwo) BouncerHolder2 = createAt(Bouncer2, Spawner2);
}

// Each exchange lets its routine start once per teleport, however often this runs. With no bouncer
// left, both start in the same call.
void WilliamAIStateManager::hide() {
    health().Invulnarable = true;
    CanMovefromPoint = true;
    if (!std::exchange(IsInSpawnPoint, true)) start(SpawnOut());
    if (!BouncerHolder1 && !BouncerHolder2 && !std::exchange(IsInSpawnPointOut, true)) start(SpawnIn());
}

Routine WilliamAIStateManager::SpawnOut() {
    co_await holdPose(pose::SpawnOut, 0.5F);
    // With nobody to wait for he is already on his way back, and would stay invisible for the rest of the fight.
    if (!IsInSpawnPointOut) setVisible(false);
}

Routine WilliamAIStateManager::SpawnIn() {
    setVisible(true);
    co_await seconds(0.01F);
    co_await holdPose(pose::SpawnIn, 0.5F);
    health().Invulnarable = false;
    co_await seconds(0.2F);
    // Cleared only once the return is over; earlier, hide() could start the routines a second
    // time.
    IsInSpawnPoint = false;
    IsInSpawnPointOut = false;
    myState = State::moveToPlayer;
}

void WilliamAIStateManager::setVisible(bool visible) const { sibling<Sprite>().setEnabled(visible); }

void WilliamAIStateManager::stopEverything() const {
    clearPoses({pose::Walking, pose::Idle});
    clearSlashes();
    clearFallPoses();
}

}  // namespace game
