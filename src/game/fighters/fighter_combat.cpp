/*
 * Turns a player's punch, kick and block presses into poses, stamina costs and locks on movement.
 * Each frame settles the block first, then the attacks, and last advances the timers that the next
 * frame's presses are tested against. An attack raises a pose and starts a routine that clears it
 * after a fixed time and gives movement back. The state in `playerState` and the flags in
 * `movement` decide which attack a press becomes, so they must be kept in step with the poses.
 */
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/fighters/crowd_sensor.h"
#include "game/fighters/fighter.h"
#include "game/fighters/fighter_state.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

using enum PLAYERSTATE;
using engine::Action;
using engine::entry;
using engine::seconds;

void FighterCombat::listFields(engine::Fields& fields) {
    fields("playerID", playerID)("enemyMask", enemyMask)("Checks", Checks)("movement", movement)("MyAnim", myAnim);
    fields("BasicAttackRange", BasicAttackRange)("KnockBackAttackRange", KnockBackAttackRange);
    fields("currentStamina", currentStamina)("maxStamina", maxStamina);
    fields("basicAttackStaminaGain", basicAttackStaminaGain)("delayBetweenAttacks", delayBetweenAttacks);
    fields("basicAttackAnimations", basicAttackAnimations)("knockBackAnimation", knockBackAnimation);
    fields("knockBackAttackNumber", knockBackAttackNumber)("comboTimer", comboTimer);
    fields("kickbasicAttackAnimations", kickbasicAttackAnimations)("kickknockBackAnimation", kickknockBackAnimation);
    fields("kickknockBackAttackNumber", kickknockBackAttackNumber)("kickcomboTimer", kickcomboTimer);
    fields("jumpAttackStaminaCost", jumpAttackStaminaCost)("jumpAttackAnimations", jumpAttackAnimations);
    fields("jumpKickStaminaCost", jumpKickStaminaCost)("jumpKickAnimations", jumpKickAnimations);
    fields("dashAttackStaminaCost", dashAttackStaminaCost)("dashAttackAnimations", dashAttackAnimations);
    fields("timeBetweenDashAttacks", timeBetweenDashAttacks);
    fields("hits", hits)("isBlocking", isBlocking)("isDashing", isDashing);
}

void FighterCombat::listCalls(engine::Calls& calls) {
    calls("DamageSingleEnemy", &FighterCombat::DamageSingleEnemy)("ElbowDamage", &FighterCombat::ElbowDamage);
    calls("Kbattack", &FighterCombat::Kbattack)("NewDamageAreaOfEffect", &FighterCombat::NewDamageAreaOfEffect);
    calls("WaitforJumpAttack", &FighterCombat::WaitforJumpAttack)("WaitForBlock", &FighterCombat::WaitForBlock);
}

void FighterCombat::listNeeds(engine::Needs& needs) {
    FighterPart::listNeeds(needs);
    // The finisher has a pose of its own, so a finisher at step 3 needs two poses in the list, and
    // one at step 1 needs none.
    const auto covers = [](const std::vector<engine::Name>& poses, int finisher) {
        return finisher >= 1 && std::ssize(poses) >= finisher - 1;
    };
    needs.that(covers(basicAttackAnimations, knockBackAttackNumber), "a pose for each punch before the finisher");
    needs.that(covers(kickbasicAttackAnimations, kickknockBackAttackNumber),
               "a pose for each kick before the finisher");
    needs.that(!jumpAttackAnimations.empty() && !jumpKickAnimations.empty() && !dashAttackAnimations.empty(),
               "poses for the jump attack, the jump kick and the dash");
}

void FighterCombat::onCreated() {
    FighterPart::onCreated();
    _attackPosition = child(named::AttackPos);
    _elbowPosition = child(named::ElbowAttackPos);
    // This is a listed field too; a fighter starts with the guard down whatever was set there.
    isBlocking = false;
}

void PlayerCombat::onStart() { Checks = findByName(named::AIChecks); }

void FighterCombat::onFrame() {
    if (!isWhole()) return;
    // Air attacks take their cost without asking whether it can be paid, so stamina may have
    // dropped below zero since the last frame.
    currentStamina = std::max(currentStamina, 0.F);
    if (myAnim.get(pose::Block) && currentStamina <= 0) releaseBlock();
    canDash = playerState->is(RUNNING);
    stepBlock();
    // Invulnerability bars new attacks, except during a jump.
    if ((!health->Invulnarable || movement->isJump) && _canAttack && attack) {
        if (player().pressed(Action::Punch)) answerPunch();
        if (player().pressed(Action::Kick)) answerKick();
    }
    currentStamina = std::min(currentStamina, maxStamina);
    // Worked out afresh each frame, so a value set by `raiseBlock` or `regainControl` lasts only
    // until this line.
    _canAttack = kicktempTimer > delayBetweenAttacks;
    _canDashAtk = _dashAtkTimer > timeBetweenDashAttacks;
    for (float* timer : {&tempTimer, &_dashAtkTimer, &_timeBetweenAttacks, &kicktempTimer}) *timer += frameTime();
}

void FighterCombat::vibrate() { player().vibrate(0, 1, 0.1F); }

engine::PlayerInput& FighterCombat::player() const { return world().input().player(playerID); }

void FighterCombat::stepBlock() {
    if (!isBlocking && player().pressed(Action::Block)) {
        // Stamina must exceed the cost of a jump attack: with a cost of 10, exactly 10 does not
        // raise the guard. The guard itself takes nothing here.
        currentStamina > jumpAttackStaminaCost ? raiseBlock() : releaseBlock();
    } else if (isBlocking && !player().held(Action::Block)) {
        // The release itself may have come while this component was off.
        releaseBlock();
    }
}

void FighterCombat::raiseBlock() {
    // The attack delay counts from here, so a blow cannot follow at once on a guard that is
    // quickly dropped.
    tempTimer = 0;
    isBlocking = true;
    _canAttack = false;
    movement->canMove = false;
    movement.switchOff();
    movement->walkSpeed = 0;
    movement->moveVelocity = {};
    playerState->currentState = BLOCK;
    myAnim.clear(pose::Running);
    myAnim.raise(pose::Block);
}

void FighterCombat::releaseBlock() {
    myAnim.clear({pose::Running, pose::Block});
    playerState->currentState = IDLE;
    regainControl();
}

// Undoes `raiseBlock` and also clears the marks of any jump, punch or kick, so that no flag from
// an interrupted move bars the next one.
void FighterCombat::regainControl() {
    _canAttack = true;
    isBlocking = false;
    movement->walkSpeed = FighterMovement::walkingPace;
    movement->canMove = true;
    movement.switchOn();
    movement->isBasicAttck = movement->iskickAttck = false;
    movement->isJump = movement->IsJumpKAttack = movement->IsJumpkickKAttack = false;
    health->Invulnarable = false;
}

void FighterCombat::answerPunch() {
    if (movement->isJump) {
        answerAirPunch();
    } else if (!(playerState->is(MOVING) && movement->IsJumpKAttack) && takeGroundTurn()) {
        log("is basic attack");
        punch();
    }
    // `takeGroundTurn` refuses a running fighter, so a punch on the run comes through to here and
    // becomes a dash, given a held direction, a rested dash timer and enough stamina.
    const bool chargingAhead = playerState->is(RUNNING) && player().axis(Action::Horizontal) != 0;
    if (chargingAhead && _canDashAtk && currentStamina >= dashAttackStaminaCost) dashAttack();
}

void FighterCombat::answerAirPunch() {
    float& depthSpeed = movement->moveVelocity.y;
    if (std::abs(depthSpeed) < 0.5F) {
        log("Has reached the movelocity reached area");
        const bool freeRun =
            playerState->is(RUNNING) && !isDashing && !movement->IsJumpKAttack && !movement->isBasicAttck;
        // With punch and kick pressed in the same frame, this gives up the punch and `answerKick`
        // gives up the kick, so neither comes.
        if (!(playerState->is(JUMPING) || playerState->is(IDLE) || freeRun) || player().pressed(Action::Kick)) return;
        depthSpeed = 0;
    } else if (depthSpeed == -0.5F) {
        return;  // Quirk: at exactly this speed the press is lost.
    } else {
        // Faster depth movement is halted instead, and the attack then goes ahead without a look
        // at the state.
        movement.switchOff();
    }
    log("Has reached the jumpattck reached area");
    JumpAttack();
}

void FighterCombat::answerKick() {
    if (!movement->isJump) {
        if (takeGroundTurn()) kick();
        return;
    }
    const bool free = playerState->is(JUMPING) || playerState->is(IDLE) || playerState->is(MOVING) ||
                      (playerState->is(RUNNING) && !isDashing);
    if (free && !player().pressed(Action::Punch)) JumpKickAttack();
}

/// Answers whether a punch or a kick may begin now, and if so plants the fighter's feet for it.
bool FighterCombat::takeGroundTurn() {
    const bool standing = playerState->is(IDLE) || (playerState->is(MOVING) && !isDashing);
    // Punches and kicks share this timer: with a delay of 0.3, a kick 0.2 seconds after a punch is
    // refused.
    if (!standing || tempTimer < delayBetweenAttacks) return false;
    tempTimer = 0;
    myAnim.clear(pose::Walking);
    movement.switchOff();
    return true;
}

void FighterCombat::punch() {
    // With the finisher at 3, quick presses give the first pose, the second, the finisher and then
    // the first again; a pause longer than `comboTimer` starts over at step 1.
    const int step = _timeBetweenAttacks > comboTimer ? 1 : attackCount;
    const auto crowd = Checks.component<CrowdSensor>();
    // An elbow for a crowd takes the place of this step's pose, but the combo still moves on.
    if (crowd && crowd->Has2Enemies) {
        strikePose(pose::Elbow, 0.4F);
    } else if (step < knockBackAttackNumber) {
        strikePose(entry(basicAttackAnimations, step - 1), 0.25F);
    } else if (step == knockBackAttackNumber || second_) {
        strikePose(knockBackAnimation, 0.4F);
    } else {
        movement.switchOn();  // No pose will end to free the fighter.
    }
    attackCount = step >= knockBackAttackNumber ? 1 : step + 1;
    movement->isBasicAttck = false;
    _timeBetweenAttacks = 0;
    isDashing = false;
}

void FighterCombat::kick() {
    // The count is the kicks' own, but the time since the last attack is shared, so a punch in
    // between keeps a kick combo alive.
    const int step = _timeBetweenAttacks > kickcomboTimer ? 1 : kickattackCount;
    const bool finisher = step >= kickknockBackAttackNumber;
    strikePose(finisher ? kickknockBackAnimation : entry(kickbasicAttackAnimations, step - 1), 0.3F);
    kickattackCount = finisher ? 1 : step + 1;
    movement->iskickAttck = false;
    _timeBetweenAttacks = 0;
}

void FighterCombat::JumpAttack() {
    if (!isWhole()) return;
    movement->IsJumpKAttack = true;
    health->Invulnarable = true;
    // The attack shields the fighter for 0.3 seconds, when this routine also stops movement; the
    // end of the 0.8-second pose switches movement on again.
    start(StopJumpAttack());
    attackFromTheAir(entry(jumpAttackAnimations, 0), 0.8F, jumpAttackStaminaCost);
}

void FighterCombat::JumpKickAttack() {
    if (!isWhole()) return;
    movement->IsJumpkickKAttack = true;
    attackFromTheAir(entry(jumpKickAnimations, 0), 0.6F, jumpKickStaminaCost);
}

void FighterCombat::attackFromTheAir(engine::Name pose, float length, float cost) {
    tempTimer = 0;
    myAnim.clear({pose::Jumping, pose::Running});
    strikePose(pose, length);
    currentStamina -= cost;
    movement->walkSpeed = FighterMovement::walkingPace;
    // Leaving `RUNNING` also keeps the same press from going on to a dash in `answerPunch`.
    playerState->currentState = MOVING;
}

void FighterCombat::dashAttack() {
    isDashing = true;
    health->Invulnarable = true;
    _dashAtkTimer = 0;
    // Drops the jump flag after 0.1 seconds, long before the 0.9-second pose ends.
    start(WaitForDash());
    strikePose(entry(dashAttackAnimations, 0), 0.9F);
    currentStamina -= dashAttackStaminaCost;
}

void FighterCombat::strikePose(engine::Name pose, float length) {
    myAnim.raise(pose);
    // Each pose gets a timer of its own, and a new attack does not stop an earlier one.
    start(TurnOffAnimation(pose, length));
}

engine::Routine FighterCombat::TurnOffAnimation(engine::Name pose, float length) {
    co_await seconds(length);
    myAnim.clear(pose);
    health->Invulnarable = false;  // Quirk: whatever raised it.
    // Pairs with the switch-off in `takeGroundTurn`; without it the fighter would stay rooted
    // after a blow.
    movement.switchOn();
    movement->isJump = movement->IsJumpKAttack = movement->IsJumpkickKAttack = false;
    isDashing = canDash = false;
}

engine::Routine FighterCombat::StopJumpAttack() {
    co_await seconds(0.3F);
    movement.switchOff();
    health->Invulnarable = false;
}

engine::Routine FighterCombat::WaitForDash() {
    co_await seconds(0.1F);
    movement->isJump = false;
}

engine::Routine FighterCombat::WaitforJumpAttack() {
    co_await seconds(0.4F);
    if (movement) movement->IsJumpKAttack = false;
}

// Brings the fighter out of a block in steps: idle after 0.2 seconds, the block pose cleared at
// 0.4 and control returned at 0.55.
engine::Routine FighterCombat::WaitForBlock() {
    if (!isWhole()) co_return;
    log("Wait for block");
    co_await seconds(0.2F);
    log("Waited");
    myAnim.clear(pose::Running);
    playerState->currentState = IDLE;
    co_await seconds(0.2F);
    myAnim.clear(pose::Block);
    co_await seconds(0.15F);
    regainControl();
}

}  // namespace game
