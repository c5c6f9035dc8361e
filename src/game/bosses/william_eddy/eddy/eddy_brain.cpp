// Eddy's set-up, and how he takes a hit.
#include "game/bosses/william_eddy/eddy/eddy_brain.h"

#include "game/bosses/william_eddy/eddy/eddy_moves.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

// Shared by listNeeds() and onStart(), so the child that is checked is the child that is used.
constexpr Name throwingHand = "SpawnBeam";
/// The health at which he starts to laugh at hits, and at which the laugh also stops his walk.
constexpr int amusedHealth = 190;
// Must not exceed amusedHealth if the walk is to stop only during a laugh.
constexpr int helplessHealth = 175;

}  // namespace

BossEddyAIStateManager::BossEddyAIStateManager()
    : MeleeBrain({.states = numbering::common,
                  .walkPause = 0.4F,
                  .walkingEndsPause = true,
                  .longestStand = 100,  // A throw cancels his pause.
                  .chaseDistance = infinity,
                  .comboGap = 0.5F}) {}

void BossEddyAIStateManager::listFields(Fields& fields) {
    MeleeBrain::listFields(fields);
    fields("projectile", projectile)("ComboStyle", ComboStyle)("PlayedLaugh", PlayedLaugh);
    fields("HasMovedToPlayer", HasMovedToPlayer)("CanTrowLeft", CanTrowLeft)("CanTrowRight", CanTrowRight);
}

void BossEddyAIStateManager::listCalls(Calls& calls) {
    using Self = BossEddyAIStateManager;
    MeleeBrain::listCalls(calls);
    calls("StopShootLeft", &Self::StopShootLeft)("StopShootRight", &Self::StopShootRight);
    calls("BasicAttackPlayer", &Self::BasicAttackPlayer)("AdvanceAttackPlayer", &Self::AdvanceAttackPlayer);
    calls("SwitchOff", &Self::SwitchOff);
}

void BossEddyAIStateManager::listNeeds(Needs& needs) {
    MeleeBrain::listNeeds(needs);
    needs.child(throwingHand).filled(static_cast<bool>(projectile), "projectile");
}

void BossEddyAIStateManager::onStart() {
    MeleeBrain::onStart();
    firepoint = child(throwingHand);
}

// Every contact is noted, but only an untagged object sends him back to the near ring.
void BossEddyAIStateManager::onCollisionStay(Object& other) {
    noteBump(other);
    if (!other.hasTag(untagged)) return;
    log("Its Untagged");
    movement().DescideNo = ring::near;
}

// Standing idle opens him to hits again after reactToHit() has closed him.
void BossEddyAIStateManager::idle() {
    MeleeBrain::idle();
    health().Invulnarable = false;
}

// Three ways out: without health he just drops his attack poses, an uncounted hit is waited out,
// and a counted one starts the one-second hold that DeactivateLaugh() ends.
void BossEddyAIStateManager::reactToHit() {
    movement().FacePlayer();
    clearFallPoses();
    setPose(pose::Idle);
    const int left = health().CurrentHealth;
    if (left <= 0) return clearPoses(attacks().attackAnimations);
    if (noOfHits < 1) return waitOutUncountedHit();

    // Set before the gate below, so each pass renews it and not just the first.
    health().Invulnarable = true;
    // The first pass finds false and goes on; later passes stop here, so one hit cannot start
    // several DeactivateLaugh() routines.
    if (std::exchange(PlayedLaugh, true)) return;
    // At 191 health he holds without laughing, at 180 he laughs and Walking is left alone, and at
    // 175 he laughs and Walking is cleared too.
    if (left <= amusedHealth) {
        clearPoses(eddy::moves);
        setPose(pose::Idle2);
    }
    if (left <= helplessHealth) clearPose(pose::Walking);
    start(DeactivateLaugh());
}

// Repeated until waitOutHit() reports the end. Then the attack flags are restored together, so
// that he comes back to moveToPlayer ready to strike and with no hold or throwing pose pending.
void BossEddyAIStateManager::waitOutUncountedHit() {
    showStanding();
    movement().DescideNo = ring::middle;
    if (!waitOutHit()) return;
    clearPose(pose::Idle2);
    isAnimOff = true;
    _canAttack = true;
    shouldAttack = true;
    HasPlayedBeam = true;
    hasPlayedWalk = false;
    PlayedLaugh = false;
    myState = State::moveToPlayer;
}

// Runs after every counted hit, even when his health is too high for the laugh. It cancels a
// retreat still owed from his last move, but leaves Invulnarable set; idle() or the end of his
// next move lifts that.
Routine BossEddyAIStateManager::DeactivateLaugh() {
    log("Start laughing");
    co_await seconds(1);
    clearPose(pose::Idle2);
    isHit = false;
    noOfHits = 0;
    PlayedLaugh = false;
    HasMovedToPlayer = false;
    myState = State::moveToPlayer;
}

}  // namespace game
