/*
 * Adds teleporting to the shared shooting brain. `Respawn` takes the place of the knock-down blow
 * and moves her to a random spawn point; `SpawnPlay` answers a hit once `noOfHits` reaches
 * `hitsBeforeStrike`, and brings her back at a marker made from `Target`. The two must not
 * overlap, so the `Slash6` pose and `HasPlayed` serve as locks. `SpawnPlay` ends by resetting the
 * hit count, the guard and the health part before it picks the next state.
 */
#include "game/bosses/kim_dirk/kim_brain.h"

#include "engine/core/world.h"
#include "game/bosses/kim_dirk/kim_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr int spawnPoints = 5;
constexpr float hoverReach = 6;

}  // namespace

void KimAIStateManager::listFields(Fields& fields) {
    ShootingBrain::listFields(fields);
    fields("KimSpawnpoint", KimSpawnpoint)("Target", Target)("HasPlayed", HasPlayed);
}

void KimAIStateManager::listNeeds(Needs& needs) {
    ShootingBrain::listNeeds(needs);
    needs.filled(std::ssize(KimSpawnpoint) >= spawnPoints, "KimSpawnpoint (five of them)");
    // `reappearAtMarker` waits for the marker's time less 1 s, which must stay above zero: a
    // marker of 3 s gives a wait of 2 s.
    needs.that(markerTime() > 1, "a Target whose marker lives longer than 1 s");
}

void KimAIStateManager::onStart() {
    const ObjectRef authored = ShootPos;  // She keeps it even in `FlyMode`.
    ShootingBrain::onStart();
    ShootPos = authored;
    HasPlayed = false;
}

void KimAIStateManager::clearActionPoses() {
    ShootingBrain::clearActionPoses();
    clearPose(pose::Slash5);
}

void KimAIStateManager::considerAttack() {
    if (!FlyMode) return ShootingBrain::considerAttack();
    if (!HasEnteredMove) return;
    movement().DescideNo = ring::near;
    if (fighterIsWithin(hoverReach)) beginAttack();
}

void KimAIStateManager::beginKnockDown() {
    AttackStyleAnim = 2;
    // The pose is on while `Respawn` holds her first 1.6 s, so a second teleport cannot start
    // then.
    if (hasPose(pose::Slash6)) return;
    start(Respawn());
    isAnimOff = false;
    IsKnockBack = true;
}

void KimAIStateManager::clearLeftoverPose(bool afterDash) {
    if (!afterDash) clearPoses({pose::Respawn2, pose::TakeDamage1});
}

void KimAIStateManager::reactToHit() {
    const bool strikesBack = noOfHits >= hitsBeforeStrike;
    if (strikesBack && health().CurrentHealth <= 0) return;
    clearSlashes();
    clearPose(pose::Slash4);
    if (!strikesBack) {
        movement().DescideNo = ring::far;
        waitOutHit();
        return;
    }
    health().Invulnarable = true;
    movement().FacePlayer();
    if (!hasPose(pose::Slash6) && !std::exchange(HasPlayed, true)) start(SpawnPlay());
}

// Quirk: the attack state keeps dropping her guard, so she can be hit all through this. Her health stays switched off,
// and so does not pulse, until her next teleport strike is over.
Routine KimAIStateManager::Respawn() {
    vanish();
    co_await holdPose(pose::Slash6, 1.6F);
    if (health().CurrentHealth <= 0) co_return;  // A beaten clone stays where she fell.
    teleportTo(entry(KimSpawnpoint, random().integer(0, spawnPoints)));
    co_await holdPose(pose::Respawn, 0.6F);
    co_await seconds(0.1F);
    vanish();
}

Routine KimAIStateManager::SpawnPlay() {
    vanish();
    log("How Quick");
    // Settled before the wait. It picks both the way back and the closing state, even if the
    // fighters change meanwhile.
    const bool hasPrey = findByTag(tag::Player) || findByTag(tag::Player2);
    co_await seconds(0.5F);

    TargetPos = world().create(Target, object().position(), object().rotation());
    if (hasPrey) {
        co_await strikeMarker();
    } else {
        co_await reappearAtMarker();
        movement().DescideNo = ring::far;
    }
    isHit = false;
    // With the count left standing, the next hit would at once set off another strike.
    noOfHits = 0;
    HasPlayed = false;
    health().Invulnarable = false;
    health().setEnabled(true);
    myState = hasPrey ? State::attack : State::moveToPlayer;
}

Routine KimAIStateManager::strikeMarker() {
    // Waking 0.1 s before the marker's time is up leaves it there to be read: with 3 s, after 2.9
    // s.
    co_await seconds(markerTime() - 0.1F);
    const auto marker = TargetPos.component<Target1>();
    // Without a marker or a target on it, `Playername` keeps its earlier value.
    if (const ObjectRef prey = marker ? marker->targetobject : ObjectRef()) {
        attacks().Playername = prey->hasTag(tag::Player) ? named::Fighter1 : named::Fighter2;
    }
    teleportTo(TargetPos);
    setPose(pose::Respawn2);
    clearPose(pose::TakeDamage1);
    co_await seconds(0.01F);
    co_await holdPose(pose::Slash5, 0.5F);
    clearPose(pose::Respawn);
    co_await seconds(0.1F);
}

Routine KimAIStateManager::reappearAtMarker() {
    co_await seconds(markerTime() - 1);
    if (const auto marker = TargetPos.component<Target1>()) object().setPosition(marker->target);
    co_await seconds(0.5F);
    clearPose(pose::TakeDamage1);
    co_await holdPose(pose::Respawn2, 1);
    co_await seconds(0.1F);
}

float KimAIStateManager::markerTime() const {
    // Reads the authored `Target`, not the copy in `TargetPos`, so the answer is there before a
    // marker is made. Without a `Target1` it is 0, which `listNeeds` turns down.
    const auto marker = Target.component<Target1>();
    return marker ? marker->time : 0;
}

}  // namespace game
