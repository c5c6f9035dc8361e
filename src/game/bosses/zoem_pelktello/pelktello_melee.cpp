// Pelktello's attack state, and the swings with which he fights on foot.
#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/bosses/zoem_pelktello/pelktello_movement.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

// Values of `AttackStyleAnim`.
constexpr int lightSwing = 0;
constexpr int heavySwing = 1;

/// The weaker he is, the fewer hits he takes before he answers with the heavy swing.
struct Patience {
    // The lowest health at which this band applies.
    int fromHealth;
    int hits;
};
// Must stay sorted from high to low, because wantsHeavySwing() stops at the first band he fits.
constexpr Patience bands[] = {{500, 5}, {400, 4}, {250, 3}};

}  // namespace

void PelktelloAIStateManager::attack() {
    // Nothing in the fight's states clears this again, so a heal does not bring him down.
    if (health().CurrentHealth <= flyingHealth) FlyMode = true;
    if (FlyMode) {
        attacks().probe();
        movement().FacePlayer();
        constexpr int far = PelktelloAiMovement::farRing;
        // The exchange sends him back to the approach only when the ring really changes, and so
        // not on every frame in the air.
        if (std::exchange(movement().DescideNo, far) != far) myState = State::moveToPlayer;
        attackStyle = rangedStyle;
    } else {
        squareUp();
        movement().DescideNo = PelktelloAiMovement::nearRing;
    }
    runStyle();
    considerLeaving();
}

void PelktelloAIStateManager::runStyle() {
    switch (attackStyle) {
        case style::normal: return meleeStyle();
        case style::dash: return rushStyle();
        case rangedStyle: AttackStyleAnim = lightSwing; return attackAtRange();
        default: return MeleeBrain::runStyle();
    }
}

// Taking his turn resets the timer even if no swing began, so he waits `timeBetweenAttacks` again
// before the next try.
void PelktelloAIStateManager::meleeStyle() {
    if (hasTurn()) {
        if (hasOpening() && mayStrike()) beginSwing();
        timer = 0;
        _canAttack = false;
    }
    timer += frameTime();
    if (timer > attacks().timeBetweenAttacks) _canAttack = true;
    // No swing is running, so its timer must not advance.
    if (isAnimOff) return;
    // Quirk: a swing that a hit cuts off leaves its age here, so the next one is that much shorter.
    AnimationTimer += frameTime();
    if (AnimationTimer >= TimeToStopAttack) endSwing();
}

void PelktelloAIStateManager::beginSwing() {
    const bool isHeavy = wantsHeavySwing();
    AttackStyleAnim = isHeavy ? heavySwing : lightSwing;
    setPose(isHeavy ? pose::Slash2 : pose::Slash1);
    // Only light swings count towards the knock-down that wantsHeavySwing() looks for.
    if (!isHeavy) ++attacks().attackCount;
    isAnimOff = false;
}

// A due knock-down comes first, then the hits he has taken. With 450 health he is in the 400 band:
// the fourth hit earns the heavy swing, and three give a light one. Below 250 no band fits, and
// chance or his invulnerability decides.
bool PelktelloAIStateManager::wantsHeavySwing() {
    const bool onAWhim = random().integer(0, 2) == 1;
    if (attacks().knockDownIsDue()) {
        attacks().attackCount = 0;
        return true;
    }
    for (const Patience band : bands) {
        if (health().CurrentHealth < band.fromHealth) continue;
        if (noOfHits < band.hits) return false;
        noOfHits = 0;
        return true;
    }
    return onAWhim || health().Invulnarable;
}

void PelktelloAIStateManager::endSwing() {
    clearPoses({pose::Slash1, pose::Slash2, pose::FlyAttack, pose::DamageFly});
    health().Invulnarable = false;
    restAfterPose();
    // This makes considerLeavingOnFoot() send him off to the far ring after a heavy swing.
    if (AttackStyleAnim == heavySwing) HasMovedToPlayer = true;
}

/// One heavy swing, with which a scene may have him open the fight.
void PelktelloAIStateManager::rushStyle() {
    if (hasTurn()) {
        if (hasOpening()) {
            TimeToStopAttack = 0.8F;
            if (mayStrike()) beginDashPose(pose::Slash2);
        }
        timer = 0;
        _canAttack = false;
    }
    timer += frameTime();
    // Counts whether or not a swing began, unlike in meleeStyle(), so this style runs out even if
    // he never gets an opening.
    AnimationTimer += frameTime();
    if (AnimationTimer < TimeToStopAttack) return;
    clearPoses({pose::TakeDamage1, pose::Slash2});
    health().Invulnarable = false;
    restAfterPose();
    HasMovedToPlayer = true;
    // Back to the normal style, so the rush does not repeat by itself.
    attackStyle = style::normal;
}

void PelktelloAIStateManager::considerLeaving() {
    if (isAwayFromSlot()) stopAttackSoon();
    if (!FlyMode) return considerLeavingOnFoot();
    if (attacks().AnimationPlaying || _distFromPlayer < 9) return;
    log("Has moved to player fly mode");
    myState = State::moveToPlayer;
}

// The heavy swing's retreat is handled before any distance check, and DeactivateMove() later ends
// it with the near ring as his goal.
void PelktelloAIStateManager::considerLeavingOnFoot() {
    if (noOfHits >= 5) {
        noOfHits = 0;
        resumeApproach();
    }
    if (HasMovedToPlayer) {
        movement().DescideNo = PelktelloAiMovement::farRing;
        start(DeactivateMove());
        return resumeApproach();
    }
    if (attacks().AnimationPlaying) return;

    const bool isShooting = hasPose(pose::Slash3);
    const bool isFar = _distFromPlayer >= shootingDistance;
    // At distance 6 he gives chase with 350 health, but with 280 he stays and shoots. From 8 on he
    // follows in either case, unless a shot is still playing.
    if ((_distFromPlayer >= 8 && !isShooting) || (isFar && !isDesperate())) {
        setPose(pose::Walking);
        myState = State::moveToPlayer;
    }
    if (!isDesperate() || isShooting) return;
    log(isFar ? "Reached Bigger distance" : "Reached small distance");
    if (isFar) clearPose(pose::Slash2);
    attackStyle = isFar ? rangedStyle : style::normal;
}

Routine PelktelloAIStateManager::DeactivateMove() { return endRetreat(2, PelktelloAiMovement::nearRing); }

}  // namespace game
