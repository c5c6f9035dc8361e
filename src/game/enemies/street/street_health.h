#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// A street enemy's health. Beaten, it is made whole again and hidden, for a spawner to bring back.
class aiHealthManager : public EnemyHealth {
public:
    /// The health with which it comes back.
    int MaxHealth = 100;
    /// Seconds of flinching, of lying down, and of getting up or stumbling.
    float damTime = 0.25F;
    float KnockbackTime = 1.2F;
    float GetupTime = 1.16F;
    /// It reels instead of falling, and specials hurt it no more than a knock-down.
    bool canStumble = false;
    /// It is removed instead of hidden.
    bool MustDestroy = false;
    bool CanDrop = false;
    engine::Template bigpickup;
    engine::Template smallpickup;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    Kind targetKind() const override { return Kind::StreetEnemy; }
    bool isGuarding() const override { return Isblock; }
    bool isInvulnerable() const override { return Invulnarable; }
    void interruptAttack() override;

    void BasicAttackDamage() override;
    void KnockBackAttack() override;
    void SpecialAttack();
    void Death() override;
    void block() override;
    void Drop();

protected:
    void onAssembled() override;
    engine::Routine Hit() override;
    engine::Routine WaitforBlock() override;

private:
    void takeKnockDown(int damage);
    void dropAttackPoses() const;
    void flashHit();
    void resetForReuse();

    engine::Routine KnockBack();
    engine::Routine KnockBack2();
    engine::Routine Destroy();
    engine::Routine popupspawn();
};

}  // namespace game
