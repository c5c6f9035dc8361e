// William's swings and his beam.
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/bosses/william_eddy/movement.h"
#include "game/bosses/william_eddy/william/william_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/fighters/fighter_health.h"
#include "game/tags.h"

namespace game {

using namespace engine;

namespace {

// Radius of the circle that attack() sweeps along positive y, with no limit on distance.
constexpr float swingProbeRadius = 2;
/// Every third time that he has to follow the fighter, he turns to his beam instead.
constexpr int movesPerBeam = 3;
// Nearer than this he stands in beam mode instead of firing.
constexpr float beamMinimumDistance = 3;
// Seconds that beam mode may last before runBeamMode() returns him to the near ring.
constexpr float TimeToStopDecide1 = 2;
/// Quirk: he sights along the line to this fixed point of the world, wherever the fighter is.
constexpr Vec2 sightingPoint{1, 0};

// Used both to set and to clear a swing, so AttackStyleAnim must not change while one is running.
Name swingPose(int number) { return number == 1 ? pose::Slash3 : pose::Slash1; }

}  // namespace

// One frame of standing and swinging. The probe comes first because the choice below depends on
// whether it found a fighter; a swing already begun runs to its end even if the fighter leaves.
void WilliamAIStateManager::attack() {
    health().Invulnarable = false;
    movement().FacePlayer();
    summonIfDue();
    const Vec2 from = attacks().probeOrigin();
    attacks().readProbe(
        world().physics().circleCast(from, swingProbeRadius, {0, 1}, infinity, attacks().targetlayer).object);

    if (isAnimOff) {
        AnimationTimer = 0;
        // With nobody in reach he goes over to beam mode at once, without counting a move.
        if (!attacks().hasPlayer) return goAfterFighter(WilliamAiMovement::farRing);
        if (!mayStrike()) return;
        AttackStyleAnim = random().integer(0, 2);
        setPose(swingPose(AttackStyleAnim));
        isAnimOff = false;
    }
    AnimationTimer += frameTime();
    if (AnimationTimer >= TimeToStopAttack) endSwing();
}

// The finished pose is cleared before the test, so only another swing still showing, or a slot
// that is still close, keeps him here for a further swing.
void WilliamAIStateManager::endSwing() {
    clearPoses({pose::TakeDamage1, swingPose(AttackStyleAnim)});
    restAfterPose();
    if (hasPose(pose::Slash1) || hasPose(pose::Slash3) || !isAwayFromSlot()) return;
    showWalking();
    // With a limit of 3, the counts 1 and 2 send him after the fighter on the near ring; the third
    // fails the test, resets the count and chooses the far ring.
    if (++noOfMoves < movesPerBeam) return goAfterFighter(WilliamAiMovement::nearRing);
    noOfMoves = 0;
    goAfterFighter(WilliamAiMovement::farRing);
}

void WilliamAIStateManager::goAfterFighter(int ring) {
    movement().DescideNo = ring;
    // Beam mode leaves this false, and approach() takes no step without it.
    CanMovefromPoint = true;
    myState = State::moveToPlayer;
}

bool WilliamAIStateManager::isInBeamMode() const { return movement().DescideNo == WilliamAiMovement::farRing; }

// The order matters: the slot is claimed before the step towards it, and the step is taken before
// hasMoved() is asked. Its answer then steers either closeIn() or runBeamMode().
void WilliamAIStateManager::approach() {
    health().Invulnarable = false;
    summonIfDue();
    const ObjectRef inSights =
        world().physics().lineCast(attacks().probeOrigin(), sightingPoint, attacks().targetlayer).object;
    attacks().readProbe(inSights, Ring::Far);

    movement().FindClosestUnoccupiedSlot();
    // In beam mode the first step clears CanMovefromPoint, so the next frame takes none and he can
    // aim. A beam already fired or still showing holds him in place too.
    if (CanMovefromPoint && !HasEEnteredBeam && !hasPose(pose::Slash2)) movement().MoveToPlayer();
    const bool isMoving = hasMoved();
    isInBeamMode() ? runBeamMode(isMoving, inSights) : closeIn(isMoving);
    movement().FacePlayer();

    // Reaching the slot must not start a swing while the beam pose is showing.
    if (!isAtSlot() || hasPose(pose::Slash2)) return;
    showStanding();
    CanMovefromPoint = true;
    beginAttack();
}

// Back on the near ring, any knock-down still pending from a beam is cancelled, and the timer
// returns to zero so that the next beam mode gets its full two seconds.
void WilliamAIStateManager::closeIn(bool isMoving) {
    CanMovefromPoint = true;
    StopAttackRoutine();
    isMoving ? showWalking() : showStanding();
    clearActionPoses();
    TimerDecide = 0;
}

// A frame with movement cancels the pending knock-down and, before the beam, readies him to fire.
// A frame at rest either aims or, if the fighter is closer than 3, just clears his poses and
// stands.
void WilliamAIStateManager::runBeamMode(bool isMoving, ObjectRef inSights) {
    if (isMoving) {
        CanMovefromPoint = false;
        StopAttackRoutine();
        if (!HasEEnteredBeam) {
            showWalking();
            clearActionPoses();
            AnimationTimer = 0;
            isAnimOff = true;
        }
    } else if (_distFromPlayer < beamMinimumDistance) {
        log("Beam Point");
        showStanding();
        clearPoses({pose::Slash1, pose::Slash3});
        clearHurtPoses();
        clearFallPoses();
    } else {
        aimBeam(inSights);
    }

    // Time counts in all three cases, so he leaves beam mode even if he never got to fire.
    TimerDecide += frameTime();
    if (TimerDecide < TimeToStopDecide1) return;
    movement().DescideNo = WilliamAiMovement::nearRing;
    HasEEnteredBeam = false;
    TimerDecide = 0;
}

// The first pass starts the beam and later passes advance its timer. Once it has ended,
// HasEEnteredBeam stops a second one until the mode is over.
void WilliamAIStateManager::aimBeam(ObjectRef inSights) {
    CanMovefromPoint = false;
    if (isAnimOff) {
        if (HasEEnteredBeam) return;
        clearPose(pose::Walking);
        // Leaves before HasEEnteredBeam is set, so he tries again on the next frame.
        if (attacks().playerInvurlnable) return;
        HasEEnteredBeam = true;
        AttackStyleAnim = 1;
        setPose(pose::Slash2);
        AnimationTimer = 0;
        isAnimOff = false;
        // With nothing on the line the pose still plays, but no delayed knock-down is started.
        if (inSights) StartAttackReference(inSights);
    }
    AnimationTimer += frameTime();
    if (AnimationTimer < TimeToStopAttack) return;
    clearPoses({pose::TakeDamage1, pose::Slash2, pose::Walking});
    restAfterPose();
    start(activaePatrol());
}

void WilliamAIStateManager::clearActionPoses() const {
    clearSlashes();
    clearHurtPoses();
    clearFallPoses();
}

void WilliamAIStateManager::StartAttackReference(ObjectRef hiter) { AttackRef = start(HitPlayers(hiter)); }

// Swaps in an empty handle so that a stopped routine is not stopped twice. closeIn() calls this on
// each of its frames, so stop() has to accept an empty handle.
void WilliamAIStateManager::StopAttackRoutine() { stop(std::exchange(AttackRef, {})); }

// The second's delay is the time in which StopAttackRoutine() can still call the blow off.
// Afterwards the target must have a fighter's health and bear the name in Playername, so a change
// of that name in the meantime spares him.
Routine WilliamAIStateManager::HitPlayers(ObjectRef hiter) {
    co_await seconds(1);
    const auto theirs = hiter.component<FighterHealth>();
    if (theirs && hiter->name() == attacks().Playername) theirs->knockedDownBy(findByTag(tag::beamTag));
}

// Ends beam mode a further TimeToStopAttack after the beam. The two-second limit in runBeamMode()
// runs alongside and may get there first.
Routine WilliamAIStateManager::activaePatrol() {
    co_await seconds(TimeToStopAttack);
    HasEEnteredBeam = false;
    movement().DescideNo = WilliamAiMovement::nearRing;
}

}  // namespace game
