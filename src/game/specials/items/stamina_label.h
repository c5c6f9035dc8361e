#pragma once

#include "engine/ui/graphics.h"

namespace game {

/// Spells out fighter 1's stamina, for tuning.
class StaminaUITemp : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::Text>("Text"); }
    void onStart() override { staminatext = sibling<engine::Text>(); }
    void onFrame() override;

private:
    engine::Ref<engine::Text> staminatext;
    float _stamina = 0;
};

}  // namespace game
