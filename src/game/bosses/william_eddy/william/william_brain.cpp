// William's states, and the ones in which he rests.
#include "game/bosses/william_eddy/william/william_brain.h"

#include "game/bosses/william_eddy/movement.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

// At or below this, patrol() may choose beam mode.
constexpr int desperateHealth = 50;
constexpr int healthRegained = 20;

}  // namespace

WilliamAIStateManager::WilliamAIStateManager() : EnemyBrain(numbering::summoner) {}

void WilliamAIStateManager::listFields(Fields& fields) {
    EnemyBrain::listFields(fields);
    fields("Bouncer1", Bouncer1)("Bouncer2", Bouncer2)("SpawnTime", SpawnTime);
    fields("CanMovefromPoint", CanMovefromPoint)("noOfMoves", noOfMoves);
    fields("BouncerHolder1", BouncerHolder1)("BouncerHolder2", BouncerHolder2);
}

// The data spells this one state with a small t; all others go by nameOf().
std::string_view WilliamAIStateManager::nameInData(State state) const {
    return state == State::moveToPlayer ? "movetoPlayer" : nameOf(state);
}

void WilliamAIStateManager::listCalls(Calls& calls) {
    EnemyBrain::listCalls(calls);
    calls("StopAttackRoutine", &WilliamAIStateManager::StopAttackRoutine);
    calls("StopAiAttack", &WilliamAIStateManager::StopAiAttack);
}

void WilliamAIStateManager::listNeeds(Needs& needs) {
    EnemyBrain::listNeeds(needs);
    needs.sibling<WilliamAiMovement>("WilliamAiMovement").tagged(tag::SpawnPoint1).tagged(tag::SpawnPoint2);
    needs.filled(Bouncer1 && Bouncer2, "Bouncer1 and Bouncer2");
}

void WilliamAIStateManager::onAssembled() {
    EnemyBrain::onAssembled();
    _aiMovement = sibling<WilliamAiMovement>();
    Spawner1 = findByTag(tag::SpawnPoint1);
    Spawner2 = findByTag(tag::SpawnPoint2);
}

// Handles the states that need William's own behaviour and leaves the rest to the base. On death
// he gives up the near slot he holds, so that it does not stay occupied.
void WilliamAIStateManager::run(State state) {
    switch (state) {
        case State::spawnEnemy: return callBouncers();
        case State::teleport: return hide();
        case State::Heal: return heal();
        case State::death:
            if (const SlotRef held = movement().slots(Ring::Near).heldBy(object())) held->release();
            return;
        default: return EnemyBrain::run(state);
    }
}

void WilliamAIStateManager::findSlot() { movement().FindClosestUnoccupiedSlot(); }

// Undoes hiding and invulnerability, since a hit can interrupt either. Idle6 is switched off as
// well as on here: it shows only while none of the three hurt poses does.
void WilliamAIStateManager::reactToHit() {
    setVisible(true);
    health().Invulnarable = false;
    stopEverything();
    setPose(pose::Idle6, !hasPose(pose::TakeDamage1) && !hasPose(pose::TakeDamage2) && !hasPose(pose::TakeDamage3));
}

// Runs every frame of the patrol, so each routine is started behind a flag that is set in the same
// test.
void WilliamAIStateManager::patrol() {
    summonIfDue();
    setVisible(true);
    HasEEnteredBeam = false;
    health().Invulnarable = false;
    // The exchange comes last, so the flag is not set until a second patrol point has been
    // reached. ExitHeal() resets both the count and the flag, and he can rest again only after
    // that.
    if (_aiMovement && _aiMovement->NoOfpatrolReached > 1 && !std::exchange(hasEnteredHeal, true)) start(Heal());
    if (health().CurrentHealth <= desperateHealth && !HasEntererdPatrol && !std::exchange(HasEnteredDecide, true)) {
        start(DecideAttackroutine());
    }
}

// Draws 0 or 1: 1 sends him into beam mode, 0 keeps him on patrol. The flag stays set for five
// more seconds, so decisions start at least six seconds apart.
Routine WilliamAIStateManager::DecideAttackroutine() {
    co_await seconds(1);
    if (random().integer(0, 2) == 1) {
        movement().DescideNo = WilliamAiMovement::farRing;
        isAnimOff = true;
        HasEntererdPatrol = true;
        // Set together with the far ring, so approach() finds beam mode already chosen.
        myState = State::moveToPlayer;
    } else {
        myState = State::patrol;
    }
    co_await seconds(5);
    HasEnteredDecide = false;
}

// Gives him two seconds before the rest, then clears TimeToExitheal so that heal() will start
// ExitHeal().
Routine WilliamAIStateManager::Heal() {
    co_await seconds(2);
    TimeToExitheal = false;
    myState = State::Heal;
}

// The exchange starts ExitHeal() on the first frame and holds it back on the following ones.
void WilliamAIStateManager::heal() {
    summonIfDue();
    if (!std::exchange(TimeToExitheal, true)) start(ExitHeal());
}

// Resets the patrol count before the pose, so the patrol that follows counts from zero. The health
// comes only after the 2.5 seconds, and no upper limit is applied here: 40 becomes 60.
Routine WilliamAIStateManager::ExitHeal() {
    clearSlashes();
    clearPose(pose::Walking);
    if (_aiMovement) _aiMovement->NoOfpatrolReached = 0;
    co_await holdPose(pose::Idle4, 2.5F);
    // No wait separates these last assignments, so patrol() cannot run between them and see half
    // of the reset.
    myState = State::patrol;
    hasEnteredHeal = false;
    health().CurrentHealth += healthRegained;
    TimeToExitheal = false;
}

}  // namespace game
