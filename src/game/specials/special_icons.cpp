/*
 * Lights the one HUD icon that matches a fighter's special. Each frame looks for a missing
 * pickupManager while the fighter is not marked dead, then shows its currentState as long as the
 * tagged fighter exists.
 */
#include "game/specials/special_icons.h"

namespace game {

void SpecialIcons::onStart() {
    show(PUSTATE::NONE);
    sm = StateManager::find(world());
}

void SpecialIcons::onFrame() {
    if (!pickup && sm && !((*sm).*side_.isDead)) find();
    if (pickup && findByTag(side_.tag)) show(pickup->currentState);
}

void SpecialIcons::show(PUSTATE held) const {
    // A state outside this range leaves the icons unchanged.
    if (held < PUSTATE::NONE || held > PUSTATE::JACK) return;
    for (const engine::ObjectRef& icon : icons_) icon.setActive(icon == icons_[held]);
}

void SpecialManager::onStart() {
    SpecialIcons::onStart();
    callAfter("find", 0.2F);
    find();
}

void SpecialManagerP2::onFrame() {
    if (const auto gm = GameManager::find(world()); gm && gm->isMultiplayer) SpecialIcons::onFrame();
}

}  // namespace game
