// Pelktello's frame, his approach and his lesser states.
#include "game/bosses/zoem_pelktello/pelktello_brain.h"

#include "game/bosses/zoem_pelktello/pelktello_movement.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

PelktelloAIStateManager::PelktelloAIStateManager() : MeleeBrain({.states = numbering::summoner, .longestStand = 50}) {}

// The data spells this one state with a small "t", so it cannot go through nameOf().
std::string_view PelktelloAIStateManager::nameInData(State state) const {
    return state == State::moveToPlayer ? "movetoPlayer" : nameOf(state);
}

void PelktelloAIStateManager::listFields(Fields& fields) {
    MeleeBrain::listFields(fields);
    fields("SpawnTime", SpawnTime)("projectile", projectile)("Target", Target)("TargetPoint", TargetPoint);
    fields("projPoint1", projPoint1)("projPoint2", projPoint2)("projPoint3", projPoint3);
    fields("projPoint4", projPoint4)("projPoint5", projPoint5);
    fields("FlyPoint", FlyPoint)("PointManager", PointManager)("Vosktoid", Vosktoid);
    fields("EscapePoint1", EscapePoint1)("EscapePoint2", EscapePoint2)("EscapePoint3", EscapePoint3);
    fields("CanTrow", CanTrow)("HasMovedToPlayer", HasMovedToPlayer)("isVosktoidDead", isVosktoidDead);
    fields("NoOfSpawn", NoOfSpawn)("pointNo", pointNo);
}

void PelktelloAIStateManager::listNeeds(Needs& needs) {
    MeleeBrain::listNeeds(needs);
    needs.child(named::Shadow).child(named::FlyShadow);
    needs.filled(static_cast<bool>(Vosktoid), "Vosktoid").filled(static_cast<bool>(FlyPoint), "FlyPoint");
    // The height matters because hoverTowards() sets his z to 0 and escape() compares it with the
    // point's. At a point with another z he would never count as arrived, and would stay
    // invulnerable there.
    for (const ObjectRef point : {EscapePoint1, EscapePoint2, EscapePoint3}) {
        needs.filled(point && point->z == 0, "every EscapePoint, at z = 0,");
    }
}

void PelktelloAIStateManager::onStart() {
    MeleeBrain::onStart();
    NormalShadow = child(named::Shadow);
    FlyShadow = child(named::FlyShadow);
    FlyMode = false;
}

// The checks before run() may replace the state, so their order decides which one it sees. Health
// is looked at last, so that death overrides whatever state the frame has chosen.
void PelktelloAIStateManager::onFrame() {
    _distFromPlayer = movement().distFromPlayer;
    // In the air a hit does not interrupt his state; PelktelloHealthManager shows it with a
    // routine of its own.
    if (!FlyMode && isHit) myState = State::Hit;
    // Asked again on each such frame until `Vosktiod1Cheker` is set.
    if (!FlyMode && isDesperate() && Vosktoid && !Vosktoid->Vosktiod1Cheker) Vosktoid->spawner();
    if (FlyMode && health().CurrentHealth <= flyingHealth && !isVosktoidDead) holdFlyPoint();
    if (isVosktoidDead) escape();
    // The exchange starts this once, on the first frame that finds him flying.
    if (FlyMode && !std::exchange(HasTranslated, true)) start(TranslatePoint());
    NormalShadow.setActive(!FlyMode);
    FlyShadow.setActive(FlyMode);
    run(myState);
    if (health().CurrentHealth <= 0) myState = State::death;
}

// A solid collision gets the same treatment as a trigger, so blockers of both kinds turn him back.
void PelktelloAIStateManager::onCollisionEnter(Object& other) {
    onTriggerEnter(other);
    noteBump(other);
}

void PelktelloAIStateManager::onTriggerEnter(Object& other) {
    if (!other.hasTag(untagged) || other.name() != named::Blockers) return;
    if (FlyMode) return log("Its Untagged");
    turnBack(PelktelloAiMovement::nearRing);
    HasMovedToPlayer = false;
}

bool PelktelloAIStateManager::isDesperate() const { return health().CurrentHealth <= desperateHealth; }

// Handles the states in which he differs from other melee enemies and leaves the rest to
// MeleeBrain. Patrol is deliberately empty here, so he stays put in it.
void PelktelloAIStateManager::run(State state) {
    switch (state) {
        case State::death:
            // A slot he kept would stay taken after his death.
            if (const SlotRef held = movement().slots(Ring::Near).heldBy(object())) held->release();
            return;
        case State::teleport: health().Invulnarable = true; return;
        case State::spawnEnemy: return showOff();
        case State::Heal: return heal();
        case State::patrol: return;
        default: return MeleeBrain::run(state);
    }
}

void PelktelloAIStateManager::findSlot() { movement().FindClosestUnoccupiedSlot(); }

// Above 300 health he stands until waitOutHit() is satisfied; the early return leaves `isHit` set,
// so onFrame() brings him back here. At 300 or less, or after three hits, he goes straight back to
// the approach.
void PelktelloAIStateManager::reactToHit() {
    if (noOfHits >= 3) {
        movement().DescideNo = PelktelloAiMovement::nearRing;
        health().Invulnarable = true;
    } else if (isDesperate() || waitOutHit()) {
        waitTime = 0;
    } else {
        clearPoses({pose::Slash1, pose::Slash3});
        return showStanding();
    }
    // Once he is desperate the hits add up, and earn the heavy swing.
    if (!isDesperate()) noOfHits = 0;
    HasMovedToPlayer = false;
    isHit = false;
    resumeApproach();
}

void PelktelloAIStateManager::resumeApproach() {
    showWalking();
    myState = State::moveToPlayer;
}

// On foot he needs `canMoveToPlayer` to take a step, while in the air he always moves. This also
// lifts the invulnerability that states such as spawnEnemy leave behind.
void PelktelloAIStateManager::approach() {
    health().Invulnarable = false;
    findSlot();
    if (FlyMode || canMoveToPlayer) movement().MoveToPlayer();
    const bool moved = hasMoved();
    if (FlyMode) {
        keepFlyingPose();
    } else {
        moved ? whileWalking() : whileStanding();
    }
    movement().FacePlayer();
    considerAttack();
}

void PelktelloAIStateManager::keepFlyingPose() const {
    // Slash3 is the pose of a shot, which must not be wiped while it plays.
    if (hasPose(pose::Slash3)) return;
    setPose(pose::Fly);
    clearPose(pose::FlyAttack);
    clearRestingPoses();
    clearSlashes();
    clearFallPoses();
}

void PelktelloAIStateManager::whileWalking() {
    MeleeBrain::whileWalking();
    if (hasPose(pose::Walking)) clearPose(pose::Fly);
}

void PelktelloAIStateManager::considerAttack() {
    if (FlyMode) {
        // He attacks from below 7.9 but considerLeaving() gives up only at 9. The gap keeps him
        // from flipping between the two states at the edge.
        if (_distFromPlayer >= 4 && _distFromPlayer < 7.9F) beginAttack();
        return;
    }
    // `HasMovedToPlayer` is set after a heavy swing and holds him off from closing in again while
    // he retreats.
    if (!HasMovedToPlayer && isAtSlot()) closeIn();
    // At distance 6, he keeps chasing with 320 health but turns to shooting with 280.
    if (!isDesperate() || _distFromPlayer < shootingDistance) return;

    const bool hasFallenBack = std::exchange(HasMovedToPlayer, false);
    isAnimOff = true;
    _canAttack = true;
    attackStyle = rangedStyle;
    if (hasFallenBack || CanTrow) myState = State::attack;
}

void PelktelloAIStateManager::closeIn() {
    log("Has to change to attack");
    attackStyle = style::normal;
    beginAttack();
}

// Holds him invulnerable in one pose for `SpawnTime` seconds, counted up frame by frame, then
// forgets the hits taken and sends him back to the approach.
void PelktelloAIStateManager::showOff() {
    health().Invulnarable = true;
    clearPoses({pose::Walking, pose::Idle});
    clearSlashes();
    clearFallPoses();
    setPose(pose::Idle1);
    Timetowait += frameTime();
    if (Timetowait < SpawnTime) return;
    noOfHits = 0;
    Timetowait = 0;
    myState = State::moveToPlayer;
}

void PelktelloAIStateManager::heal() {
    constexpr int shieldedHealth = 175;
    // The flag is used up by the first heal at 175 health or less, so he gets this shield once in
    // the fight.
    if (health().CurrentHealth <= shieldedHealth && !std::exchange(hasShieldedHeal_, true))
        health().Invulnarable = true;
    if (!std::exchange(isHealing_, true)) start(ExitHeal());
}

Routine PelktelloAIStateManager::ExitHeal() {
    // The guard is released when the routine ends and not when the pose does, so the state cannot
    // start a second heal during the last second.
    const Finally healed([this] { isHealing_ = false; });
    clearSlashes();
    clearPose(pose::Walking);
    co_await holdPose(pose::PowerUp, 1.65F);
    myState = State::moveToPlayer;
    // Heals by 20 but never past 200: 170 becomes 190, 190 becomes 200, and 200 or more stays as
    // it is.
    if (int& left = health().CurrentHealth; left < flyingHealth) left = std::min(left + 20, flyingHealth);
    co_await seconds(1);
    health().Invulnarable = false;
}

}  // namespace game
