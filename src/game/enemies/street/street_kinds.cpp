// The moves that only one kind of street enemy has.
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"

namespace game {

using namespace engine;

// The flying shooter.

void AIStateManager::considerShooting() {
    // The near ring is chosen before the range test, so a shooter that is still too far off has
    // its goal set as well.
    movement().DescideNo = ring::near;
    if (movement().distanceToFarRing() <= 4 && _distFromPlayer <= 6) beginAttack();
}

// The bouncer.

void AIStateManager::answerAsBouncer() {
    // Below 10 health, or before the third hit, the bouncer just waits the hit out. With 10 health
    // and 3 hits it strikes back; with 9 health it does not, however many hits it took.
    if (health().CurrentHealth < 10 || noOfHits < 3) {
        waitOutHit();
        return;
    }
    noOfHits = 0;
    waitTime = 0;
    isHit = false;
    isAnimOff = true;
    // Protects the bouncer until `endKnockDown()` lowers it again.
    health().Invulnarable = true;
    // Filling the count up to the knock-down threshold makes the next attack the knock-down
    // instead of another normal blow.
    attacks().attackCount = static_cast<int>(attacks().attacksBeforeKnockBack);
    attackStyle = style::normal;
    myState = State::attack;
}

// The charging brawler.

void AIStateManager::answerWithCharge() {
    clearSlashes();
    clearPose(pose::Charge);
    movement().DescideNo = ring::dash;
    if (health().Invulnarable) return;
    restartWaitIfHit();
    if (waitOutHit()) setPose(pose::Walking);
}

void AIStateManager::showCharge(bool charging) {
    setPose(pose::Charge, charging);
    setPose(pose::Walking, !charging);
}

// The long-armed brawler.

void AIStateManager::considerHandThrow() {
    // The two limits differ: at 5.5 it may throw but stays in the attack state, while from 6 on it
    // also starts walking, provided no attack animation plays.
    if (_distFromPlayer >= movement().distanceToNearRing() && _distFromPlayer >= 5) {
        _canAttack = true;
        log("Has reached hand point");
        throwHand();
    }
    if (attacks().AnimationPlaying || _distFromPlayer < 6) return;
    log("Has moved to player fly mode");
    myState = State::moveToPlayer;
}

// The charger.

void AIStateManager::steerCharge() {
    constexpr float atSlot = 1.3F;
    EnemyMovement& legs = movement();
    attacks().probe();
    // A charge lasts only while the near ring is the goal, so a hit, which sets the far ring in
    // `reactToHit()`, ends it here.
    if (legs.DescideNo != ring::near) CanCharge = false;
    showCharge(CanCharge);

    if (CanCharge) {
        log("At this point dirk");
        // Breaks off the run when the fighter cannot be hurt. `showCharge()` has already run, so
        // the pose follows on the next call.
        if (attacks().hasPlayer && attacks().playerInvurlnable && legs.distanceToNearRing() <= atSlot) {
            legs.DescideNo = ring::far;
            CanCharge = false;
        }
    } else if (legs.DescideNo == ring::far && legs.distanceToFarRing() <= atSlot && !HasEnteredCharge) {
        // The enemy is still in the far ring during the routine's first 0.3 seconds; without this
        // mark each pass would start another one.
        HasEnteredCharge = true;
        start(TimeToCharge());
    }
}

void AIStateManager::considerChargeAttack() {
    isAnimOff = true;
    _canAttack = true;
    if (movement().DescideNo == ring::far && movement().distFromPoint > 1) return;
    // Only Walking and Charge raised together hold the attack back. In a plain charge Walking is
    // down, so Charge is cleared here and the attack begins.
    if (!hasPose(pose::Walking)) clearPose(pose::Charge);
    if (!hasPose(pose::Charge)) myState = State::attack;
}

Routine AIStateManager::TimeToCharge() {
    co_await seconds(0.3F);
    movement().DescideNo = ring::near;
    CanCharge = true;
    co_await seconds(0.3F);
    HasEnteredCharge = false;
}

// The teleporter.

Routine AIStateManager::Respawn() {
    vanish();
    co_await seconds(0.3F);
    clearPose(pose::Slash6);
    teleportTo(entry(KimSpawnpoint, random().integer(0, 5)));
    setPose(pose::Respawn);
    co_await seconds(0.6F);
    clearPose(pose::Respawn);
    co_await seconds(0.1F);
    // The hit state waits for it to be vulnerable, so raising its guard there would be for ever.
    if (!isHit) health().Invulnarable = true;
    // Health stays switched off until the end of `SpawnPlay()`.
    health().setEnabled(false);
}

Routine AIStateManager::SpawnPlay() {
    constexpr int ambush = 3;
    vanish();
    log("How Quick");
    const ObjectRef fighter = findByTag(tag::Player);
    // The spot is fixed before the wait, so the ambush lands where the fighter was: one at (7, 1)
    // gives (5, 1), even if it has moved on.
    const Vec2 besideFighter = fighter ? fighter->position() - Vec2{2, 0} : Vec2{};
    const int draw = random().integer(0, 5);
    co_await seconds(0.5F);

    if (draw == ambush && fighter) {
        object().setPosition(besideFighter);
        co_await seconds(0.5F);
        clearPose(pose::TakeDamage1);
        co_await seconds(0.01F);
        setPose(pose::Respawn2);
        setPose(pose::Slash5);
        co_await seconds(0.5F);
        clearPoses({pose::Slash5, pose::Respawn});
    } else {
        teleportTo(entry(KimSpawnpoint, draw));
        co_await seconds(0.5F);
        clearPose(pose::TakeDamage1);
        setPose(pose::Respawn2);
        co_await seconds(1);
        clearPose(pose::Respawn2);
    }
    co_await seconds(0.1F);

    isHit = false;
    noOfHits = 0;
    health().Invulnarable = false;
    health().setEnabled(true);
    myState = State::attack;
}

}  // namespace game
