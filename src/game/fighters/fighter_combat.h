#pragma once

#include <vector>

#include "game/fighters/fighter_part.h"

namespace game {

/// The four hit tests.
enum class Blow { Strike, Elbow, Finisher, Dash };

/// Turns a player's presses into combos, air attacks, dashes and blocks, and owns the stamina and the hit counter.
/// It only starts and times poses: the clips call the hit tests at their impact frames.
class FighterCombat : public FighterPart {
public:
    // Tuning.
    int playerID = 0;
    engine::LayerMask enemyMask;
    float BasicAttackRange = 0;
    float KnockBackAttackRange = 0;
    float maxStamina = 100;
    float basicAttackStaminaGain = 0;
    float delayBetweenAttacks = 2;
    std::vector<engine::Name> basicAttackAnimations;
    engine::Name knockBackAnimation;
    int knockBackAttackNumber = 0;
    float comboTimer = 2;
    std::vector<engine::Name> kickbasicAttackAnimations;
    engine::Name kickknockBackAnimation;
    int kickknockBackAttackNumber = 0;
    float kickcomboTimer = 2;
    float jumpAttackStaminaCost = 0;  ///< Also what it takes to start a run or raise the block.
    std::vector<engine::Name> jumpAttackAnimations;
    float jumpKickStaminaCost = 0;
    std::vector<engine::Name> jumpKickAnimations;
    float dashAttackStaminaCost = 0;
    std::vector<engine::Name> dashAttackAnimations;
    float timeBetweenDashAttacks = 0;
    engine::ObjectRef Checks;  ///< The object that carries the fighter's `CrowdSensor`.

    // State.
    float currentStamina = 100;
    int hits = 0;
    bool _canAttack = true;
    bool attack = true;  ///< Clear while the fighter reels from a blow.
    bool isBlocking = false;
    bool isDashing = false;
    bool canDash = false;
    int attackCount = 1;
    int kickattackCount = 1;

    void JumpAttack();
    void JumpKickAttack();
    void vibrate();

    // Events of the attack clips.
    void DamageSingleEnemy() { hitTest(Blow::Strike); }
    void ElbowDamage() { hitTest(Blow::Elbow); }
    void Kbattack() { hitTest(Blow::Finisher); }
    void NewDamageAreaOfEffect() { hitTest(Blow::Dash); }
    engine::Routine WaitforJumpAttack();
    engine::Routine WaitForBlock();

    bool isSecondFighter() const { return second_; }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onFrame() override;

protected:
    explicit FighterCombat(bool second) : playerID(second ? 1 : 0), second_(second) {}

private:
    engine::PlayerInput& player() const;
    void stepBlock();
    void raiseBlock();
    void releaseBlock();
    void regainControl();
    void answerPunch();
    void answerAirPunch();
    void answerKick();
    bool takeGroundTurn();
    void punch();
    void kick();
    void dashAttack();
    void attackFromTheAir(engine::Name pose, float length, float cost);
    void strikePose(engine::Name pose, float length);
    engine::Routine TurnOffAnimation(engine::Name pose, float length);
    engine::Routine StopJumpAttack();
    engine::Routine WaitForDash();
    void hitTest(Blow blow);

    bool second_;
    bool _canDashAtk = true;
    float tempTimer = 0;            ///< Since the last attack or block began.
    float kicktempTimer = 0;        ///< Since the fighter came into the stage.
    float _timeBetweenAttacks = 0;  ///< Since the last punch or kick on the ground.
    float _dashAtkTimer = 0;
    engine::ObjectRef _attackPosition;
    engine::ObjectRef _elbowPosition;
};

class PlayerCombat : public FighterCombat {
public:
    PlayerCombat() : FighterCombat(false) {}
    void onStart() override;
};

class PlayerCombat2 : public FighterCombat {
public:
    PlayerCombat2() : FighterCombat(true) {}
};

}  // namespace game
