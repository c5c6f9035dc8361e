#pragma once

#include "game/enemies/health/enemy_health.h"

namespace game {

/// For the picture only: shows a pose while an enemy has no health left, so that players see one more blow will do it.
class SpentPose : public engine::Component {
public:
    engine::Name pose;

    void listFields(engine::Fields& fields) override { fields("pose", pose); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<EnemyHealth>("health manager"); }

    void onLateFrame() override {
        if (const auto health = sibling<EnemyHealth>()) health->setPose(pose, health->CurrentHealth <= 0);
    }
};

}  // namespace game
