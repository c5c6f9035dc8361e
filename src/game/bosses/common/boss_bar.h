#pragma once

#include "engine/ui/slider.h"

namespace game {

/// Shows a boss's health on a slider, whose range the scene sets. Once the boss is gone the bar keeps its last value.
///
///     struct ZOMUI : BossBar<ZoemaiHealthManager> {};
template <class Health>
class BossBar : public engine::Component {
public:
    engine::ObjectRef Boss;
    engine::Ref<engine::Slider> BossHp;
    engine::Ref<Health> BossHealth;

    void listFields(engine::Fields& fields) override { fields("Boss", Boss)("BossHp", BossHp); }

    void listNeeds(engine::Needs& needs) override {
        needs.filled(static_cast<bool>(Boss.component<Health>()), "Boss");
        needs.filled(static_cast<bool>(BossHp), "BossHp");
    }

    void onFrame() override {
        if (!BossHealth) BossHealth = Boss.component<Health>();
        if (BossHealth && BossHp) BossHp->setValue(static_cast<float>(BossHealth->CurrentHealth));
    }
};

}  // namespace game
