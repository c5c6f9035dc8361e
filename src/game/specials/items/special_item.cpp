#include "game/specials/items/special_item.h"

#include "game/specials/special_sequence.h"

namespace game {

using enum PUSTATE;

namespace {

PUSTATE specialNumbered(int number) {
    constexpr std::array numbered{CAPBEER, KIM, MODC, GEYS, RUGGERS, TAXI, JACK, SHAWK};
    return number >= 1 && number <= std::ssize(numbered) ? numbered.at(static_cast<std::size_t>(number - 1)) : NONE;
}

}  // namespace

void sppu::listFields(engine::Fields& fields) {
    fields("specialNUM", specialNUM)("destroytime", destroytime)("mysp", mysp)("col", col);
}

void sppu::listCalls(engine::Calls& calls) {
    Item::listCalls(calls);
    calls("destroy", &sppu::destroy)("destroy2", &sppu::destroy)("timeout", &sppu::timeout);
}

void sppu::onStart() {
    dropIn(1);
    if (!mysp) mysp = sibling<engine::Sprite>();
    pickup = pickupManager::find(world(), firstSide.tag);
    if (const auto gm = GameManager::find(world()); gm && gm->isMultiplayer) {
        pickup2 = pickupManager::find(world(), secondSide.tag);
    }
}

void sppu::offerTo(const Side& side) {
    const auto holder = &side == &firstSide ? pickup : pickup2;
    const PUSTATE special = specialNumbered(specialNUM);
    if (!holder || special == NONE) return;
    holder->currentState = special;
    col.switchOff();
    start(handOver(side));
}

engine::Routine sppu::handOver(Side side) {
    showTaken();
    if (const auto sequence = findByTag(side.tag).component<SpecialSequence>()) sequence->canspecial = true;
    co_await engine::seconds(0.4F);
    mysp.switchOff();
    callAfter(side.tag == firstSide.tag ? engine::Name("destroy") : engine::Name("destroy2"), destroytime);
}

void sppu::destroy() const {
    log("Special Collided");
    object().remove();
}

}  // namespace game
