/*
 * Copies a fighter's health and stamina to two sliders; where a slider or the fighter's component
 * is missing, that bar is skipped and keeps its last value.
 */
#include "game/fighters/hud/ui_bars.h"

#include "game/names.h"
#include "game/tags.h"

namespace game {

void FighterBars::show(const Fighter& fighter) const {
    if (health && fighter.health) health->setValue(static_cast<float>(fighter.health->CurrentHealth));
    if (stamina && fighter.combat) stamina->setValue(fighter.combat->currentStamina);
}

void UiBars::onCreated() {
    bars_.health = findByName(named::Health).component<engine::Slider>();
    bars_.stamina = findByName(named::Stamina).component<engine::Slider>();
    Player1 = Fighter::of(findByTag(tag::Player));
}

}  // namespace game
