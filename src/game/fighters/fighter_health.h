#pragma once

#include <vector>

#include "game/fighters/fighter_part.h"
#include "game/flow/state/state_manager.h"

namespace game {

/// A fighter's health: takes every blow aimed at the fighter, plays the reactions, and spends its lives.
class FighterHealth : public FighterPart {
public:
    /// Both follow the difficulty, frame by frame; an attacker may write its own amount just before its call.
    int AttackDamage = 10;
    int KnockBackAttackDamage = 10;
    int comboAttackDamage = 15;
    int CurrentHealth = 0;
    bool Invulnarable = false;
    std::vector<engine::Name> damNumber;  ///< The hurt poses.
    float Downtime = 0.8F;
    float IdleTime = 0.4F;
    bool CanRespawn = false;  ///< A life is lost, and the fighter has yet to come back.
    bool HasenteredRespawn = false;
    bool HasEnteredKnockBack = false;

    void BasicAttackDamage();
    void KnockBackAttack();
    /// A knock-down by a shot, a beam or a car, which sparks where that thing meets the fighter rather than at the
    /// fist of whoever swings nearby; with no thing, as `KnockBackAttack`.
    void knockedDownBy(engine::ObjectRef thing);
    /// A blow on the raised block: it costs stamina, not health.
    void BasicBlack();
    void Death();
    void TaxiKnockBack();
    void ComboAttackDamage();

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onStart() override;

protected:
    /// What tells the two fighters apart, besides their per-frame steps.
    struct Traits {
        int StateManager::*liveHealth;
        int StateManager::*lives;
        bool StateManager::*isDead;
        bool losesComboAndBlock;  ///< To a blow that lands.
        float respawnPoseTime;
        float respawnSettleTime;
    };

    explicit FighterHealth(const Traits& traits) : traits_(traits) {}

    virtual void takeStartingValues() = 0;
    void startWithHealth(int stored);
    bool findGameState();
    void applyDifficulty();
    void clampHealth();
    void stepTwoPlayers();
    void spendLifeIfBeaten();
    void stepRespawn();

    engine::Ref<StateManager> SM;
    engine::Ref<GameManager> gm;
    engine::Ref<game::SaveManager> SaveManager;

private:
    bool acceptBlow();
    void loseControl();
    void regainControl();
    void dropCombo();
    void dropBlock();
    void react(engine::Routine reaction, bool knockedDown);
    engine::Name drawHurtPose();
    engine::Routine Hit();
    engine::Routine KnockBack();
    engine::Routine damColor();
    engine::Routine respawn();
    engine::Routine KillPlayer();

    Traits traits_;
    engine::ObjectRef blowingThing_;  ///< Only during `knockedDownBy`.
    engine::Ref<engine::Sprite> sprite;
    StartLimit killLimit_;
};

/// Fighter 1, who also ends a one-player game.
class HealthManager : public FighterHealth {
public:
    HealthManager();
    void onFrame() override;

private:
    void takeStartingValues() override;
    void watchInvulnerability();
    void stepOnePlayer();
    engine::Routine Inv();
    engine::Routine Destroy();

    bool CanInv = false;
    bool gameOverBegun_ = false;
};

class p2HealthManager : public FighterHealth {
public:
    p2HealthManager();
    void onFrame() override;

private:
    void takeStartingValues() override;
};

}  // namespace game
