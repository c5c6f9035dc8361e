#include "game/specials/items/refreshments.h"

#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"

namespace game {

namespace {
constexpr engine::Color yellow = engine::Color::bytes(255, 235, 4);
}

void Refreshment::offerTo(const Side& side) {
    if (!canpickup) return;
    canpickup = false;
    log("entered");
    start(flash(side));
    giveAtOnce(findByTag(side.tag));
}

engine::Routine Refreshment::flash(Side side) {
    showTaken();
    const auto sprite = findByTag(side.tag).component<engine::Sprite>();
    if (sprite) sprite->color = yellow;
    co_await engine::seconds(flashTime_);
    if (sprite) sprite->color = engine::white;
    giveAfterFlash(side);
    object().remove();
}

void pickUp::giveAtOnce(engine::ObjectRef fighter) const {
    if (const auto health = fighter.component<FighterHealth>()) health->CurrentHealth += healamount;
}

void StaminapickUp::giveAtOnce(engine::ObjectRef fighter) const {
    if (const auto combat = fighter.component<FighterCombat>()) {
        combat->currentStamina += static_cast<float>(healamount);
    }
}

void oneUp::giveAfterFlash(const Side& side) const {
    if (const auto state = StateManager::find(world())) ++((*state).*side.lives);
}

}  // namespace game
