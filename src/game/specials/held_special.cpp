#include "game/specials/held_special.h"

#include "engine/core/world.h"
#include "game/fighters/fighter_health.h"

namespace game {

engine::Ref<pickupManager> pickupManager::find(const engine::World& world, engine::Name fighterTag) {
    return world.findByTag(fighterTag).component<pickupManager>();
}

void pickupManager::listFields(engine::Fields& fields) {
    fields("SObject", SObject)("Player", Player)("currentState", currentState);
}

void pickupManager::onStart() {
    if (const PUSTATE* entry = stored()) currentState = *entry;
}

void pickupManager::onFrame() {
    if (PUSTATE* entry = stored()) *entry = currentState;
}

PUSTATE* pickupManager::stored() {
    const auto record = SObject ? SObject.component<SaveManager>() : SaveManager::load(world());
    if (!record) return nullptr;
    if (Player.component<HealthManager>()) return &record->P1currentState;
    return Player.component<p2HealthManager>() ? &record->P2currentState : nullptr;
}

}  // namespace game
