#pragma once

#include "engine/ui/slider.h"
#include "game/fighters/fighter.h"

namespace game {

/// A fighter's health and stamina on two sliders.
struct FighterBars {
    engine::Ref<engine::Slider> health;
    engine::Ref<engine::Slider> stamina;

    void show(const Fighter& fighter) const;
};

/// Fighter 1's two bars. It looks for the fighter when it is created, so its object is first shown after the spawn.
class UiBars : public engine::Component {
public:
    void onCreated() override;
    void onFrame() override { bars_.show(Player1); }

private:
    FighterBars bars_;
    Fighter Player1;
};

}  // namespace game
