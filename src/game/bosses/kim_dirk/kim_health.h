#pragma once

#include "game/bosses/common/champion_health.h"

namespace game {

/// The health of one Kim clone. She neither flashes nor fades; her clone flag gives her tint and her drop.
class KimaiHealthManager : public ChampionHealth {
public:
    /// Seconds of flinching and of getting up.
    float damTime = 0.25F;
    float GetupTime = 1.16F;
    /// She reels instead of falling.
    bool canStumble = false;
    bool kim1 = false;
    bool kim2 = false;
    bool kim3 = false;
    /// What the three clones leave behind.
    engine::Template pickup;
    engine::Template extra;
    engine::Template Stamina;

    KimaiHealthManager() : ChampionHealth({}) {}

    void listFields(engine::Fields& fields) override;

    void KnockBackAttack() override;
    void SpecialAttack();
    void Death() override;
    void Drop();

protected:
    void dropPoses() const override;
    engine::Routine Hit() override;
    engine::Routine KnockBack() override;
    engine::Routine Destroy() override;
    engine::Routine damColorDeath() override;

private:
    void fall(int damage);
    engine::Routine KnockBack2();
};

}  // namespace game
