/*
 * Leads the first body through a cycle: walk up, strike, vanish, return at a teleport point and
 * walk up again. The end of a blow sets `HasMovedToPlayer`, which `considerLeaving` turns into the
 * teleport state and `chooseTeleport` uses up to start `AttackTelePort`. Repeated hits reach the
 * same state through `reactToHit` and start `TelePort`, which ends in an attack. Beside this
 * cycle, each frame turns him to the player, measures the teleport points and replaces a lost wave
 * of minions.
 */
#include "game/bosses/final/first_form.h"

#include "game/bosses/common/minion_spawner.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

constexpr State states[] = {State::moveToPlayer,   State::idle,          State::attack, State::detect,
                            State::death,          State::moveAway,      State::patrol, State::Hit,
                            State::moveAwayFromAI, State::TeleportState, State::decide};

// `reactToHit` and `chooseTeleport` must share this number. If the first sent him off at two hits
// while the second asked for three, no teleport would start and he would be stuck in that state.
constexpr int hitsBeforeEscape = 3;
/// Below this health he no longer teleports; from the other one up he lingers after a teleport.
constexpr int corneredHealth = 30;
constexpr int smugHealth = 300;
/// This near a teleport point he counts as standing at it.
constexpr float atTeleportPoint = 5;

}  // namespace

MegaMindAIStateManager::MegaMindAIStateManager() : LandlordBrain(withFixedPoses(states)) { stopAttackDelay_ = 0.5F; }

void MegaMindAIStateManager::listFields(Fields& fields) {
    LandlordBrain::listFields(fields);
    muzzles_.listFields(fields);
    fields("Targetprojectile", Targetprojectile)("TelePortPoint", TelePortPoint)("MegaMindSpawn", MegaMindSpawn);
    fields("HasMovedToPlayer", HasMovedToPlayer);
}

void MegaMindAIStateManager::listCalls(Calls& calls) {
    LandlordBrain::listCalls(calls);
    calls("DeactivateMove", &MegaMindAIStateManager::DeactivateMove);
}

void MegaMindAIStateManager::listNeeds(Needs& needs) {
    LandlordBrain::listNeeds(needs);
    // Each point is paired by index with its distance, so the two lists need the same length.
    needs.filled(TelePortPoint.size() == distFromTeleport.size(), "TelePortPoint");
    needs.filled(static_cast<bool>(MegaMindSpawn.component<MinionSpawner>()), "MegaMindSpawn");
}

void MegaMindAIStateManager::onStart() {
    LandlordBrain::onStart();
    isTeleport = false;
}

void MegaMindAIStateManager::onFrame() {
    movement().FacePlayer();
    for (std::size_t index = 0; index < distFromTeleport.size(); ++index) {
        const ObjectRef point = entry(TelePortPoint, static_cast<int>(index));
        // An empty entry counts as infinitely far, so `moveToNextPoint` never takes him to be
        // standing at it.
        distFromTeleport.at(index) = point ? distance(object(), *point) : infinity;
    }
    keepMinionsUp();
    LandlordBrain::onFrame();
}

void MegaMindAIStateManager::onCollisionEnter(Object& other) {
    LandlordBrain::onCollisionEnter(other);
    if (!other.hasTag(untagged)) return;
    log("Its Untagged");
    movement().DescideNo = ringAfterWall();
}

void MegaMindAIStateManager::keepMinionsUp() const {
    const auto spawner = MegaMindSpawn.component<MinionSpawner>();
    // There is no pause between waves: the first frame that finds the whole wave gone calls the
    // next.
    if (spawner && spawner->waveIsGone()) spawner->spawner3();
}

void MegaMindAIStateManager::run(State state) {
    state == State::TeleportState ? chooseTeleport() : LandlordBrain::run(state);
}

void MegaMindAIStateManager::clearActionPoses() {
    LandlordBrain::clearActionPoses();
    clearPose(pose::Teleport);
}

void MegaMindAIStateManager::considerAttack() {
    if (HasEnteredMove) closeInWhenDue();
    LandlordBrain::considerAttack();
}

// He knows one style only, and waits for no turn.
void MegaMindAIStateManager::runStyle() {
    attackStyle = style::normal;
    if (FlyMode) {
        if (!mayShoot()) return;
        isShootAttack = true;
        start(Shoot());
        return;
    }
    if (attacks().hasPlayer) {
        if (isAnimOff) chooseStrike();
        spendTurn();
    }
    // Runs even when the player has stepped out of reach, so that a blow already begun still comes
    // to its end.
    advanceTimers();
    if (!endPoseWhenDue()) return;
    // The pose is over: the next strike is allowed, and the flag tells `considerLeaving` that it
    // is time to teleport.
    isAnimOff = true;
    HasMovedToPlayer = true;
}

void MegaMindAIStateManager::chooseStrike() {
    AnimationTimer = 0;
    if (attacks().playerInvurlnable) return;
    // A knock-down that is due goes ahead even after a finished blow; a swing does not.
    if (attacks().knockDownIsDue()) return beginKnockDown();
    if (!HasMovedToPlayer) beginSwing();
}

void MegaMindAIStateManager::considerLeaving() {
    if (movement().DistanceFromPoint() >= attacks().distanceToSwitchFromAttackToMove) stopAttackSoon();
    if (HasMovedToPlayer) {
        movement().DescideNo = ring::middle;
        showStanding();
        // He cannot be hurt from here on, before the teleport has even begun; `AttackTelePort`
        // lifts this once he is back.
        health().Invulnarable = true;
        myState = State::TeleportState;
    } else if (isAwayFromSlot() && !attacks().AnimationPlaying) {
        leaveAttack();
    }
}

void MegaMindAIStateManager::reactToHit() {
    movement().DescideNo = ring::far;
    // Hits one and two are waited out below. The third ends the flinch and leaves `noOfHits`
    // standing, because `chooseTeleport` needs it to pick the escape and resets it there.
    if (noOfHits >= hitsBeforeEscape) {
        isHit = false;
        isTeleport = true;
        health().Invulnarable = true;
        clearSlashes();
        myState = State::TeleportState;
    }
    // Also true when an earlier teleport has not finished; the hit is then not waited out here,
    // and the running routine decides how he goes on.
    if (isTeleport) {
        waitTime += frameTime();
    } else if (waitOutHit()) {
        clearSlashes();
    }
}

/// Each teleport uses up what called for it, so this state starts it once and then waits for it to end.
void MegaMindAIStateManager::chooseTeleport() {
    waitTime = 0;
    isHit = false;
    isTeleport = true;
    // At 29 health he walks up, at 30 he still teleports.
    if (health().CurrentHealth < corneredHealth) {
        walkUp();
    } else if (noOfHits >= hitsBeforeEscape) {
        noOfHits = 0;
        start(TelePort());
    } else if (std::exchange(HasMovedToPlayer, false)) {
        start(AttackTelePort());
    }
}

void MegaMindAIStateManager::walkUp() {
    isTeleport = false;
    // Without this `chooseStrike` would refuse the next swing.
    HasMovedToPlayer = false;
    showWalking();
    myState = State::moveToPlayer;
}

/// From one of the points he goes to the one before it, and from anywhere else to any of them.
void MegaMindAIStateManager::moveToNextPoint() {
    const int points = static_cast<int>(distFromTeleport.size());
    currentPosition = random().integer(0, points);
    const auto* here = std::ranges::find_if(distFromTeleport, [](float away) { return away <= atTeleportPoint; });
    if (here != distFromTeleport.end()) {
        // Adding `points` before the remainder keeps the result from going negative: with four
        // points, index 0 gives (0 + 4 - 1) % 4 = 3, and index 2 gives 1.
        currentPosition = (static_cast<int>(here - distFromTeleport.begin()) + points - 1) % points;
    }
    // If the entry is empty he reappears where he vanished.
    if (const ObjectRef point = entry(TelePortPoint, currentPosition)) {
        object().setPosition(point->position());
        object().z = point->z;
    }
}

Routine MegaMindAIStateManager::vanishAndReturn() {
    health().Invulnarable = true;
    clearHurtPoses();
    clearSlashes();
    clearPose(pose::Slash4);
    showStanding();
    setPose(pose::Teleport);
    co_await seconds(0.45F);

    moveToNextPoint();
    co_await seconds(1);

    clearPose(pose::Teleport);
    co_await holdPose(pose::TeleportIn, 0.5F);
    movement().FacePlayer();
    co_await seconds(0.5F);
}

Routine MegaMindAIStateManager::TelePort() {
    co_await vanishAndReturn();
    co_await holdPose(pose::Slash4, 0.5F);
    // Lifted only after the slash, so he cannot be hurt while he strikes on arrival. The wait that
    // follows is the player's chance.
    health().Invulnarable = false;
    co_await seconds(3.5F);
    // Quirk: also in the middle of a later teleport, from which he then comes out fighting.
    myState = State::attack;
    isTeleport = false;
}

Routine MegaMindAIStateManager::AttackTelePort() {
    log("Reached teleport point");
    co_await vanishAndReturn();
    health().Invulnarable = false;
    // With 300 health or more he stands open for 1.5 seconds; below that he walks up at once.
    if (health().CurrentHealth >= smugHealth) co_await seconds(1.5F);
    walkUp();
}

Routine MegaMindAIStateManager::WaitForShoot() {
    if (random().integer(0, 2) == 0) {
        createAt(Targetprojectile, object());
    } else {
        // Awaited, so this routine lasts as long as the volley, whereas the single shot above ends
        // it at once.
        co_await volley(projectile, muzzles_);
    }
}

Routine MegaMindAIStateManager::DeactivateMove() { return endRetreat(2, ring::far); }

}  // namespace game
