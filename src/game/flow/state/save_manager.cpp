/*
 * Fetches the shared game record and names its fields for storage. Callers such as StateManager
 * write straight through the returned reference, so a change is seen by whoever loads the record
 * next.
 */
#include "game/flow/state/save_manager.h"

#include "engine/core/world.h"

namespace game {

engine::Ref<SaveManager> SaveManager::load(engine::World& world) {
    return world.resource("SaveManager").component<SaveManager>();
}

void SaveManager::listFields(engine::Fields& fields) {
    fields("playerOneName", playerOneName)("playerTwoName", playerTwoName);
    fields("p1currentLivesSave", p1currentLivesSave)("p1currentHealthSave", p1currentHealthSave);
    fields("P1currentState", P1currentState);
    // Player one's lives and health have separate keys for the two-player game, so progress in one
    // mode does not overwrite the other.
    fields("p1MulticurrentLivesSave", p1MulticurrentLivesSave)("p1MulticurrentHealthSave", p1MulticurrentHealthSave);
    fields("P1MulticurrentState", P1MulticurrentState);
    fields("p2currentLivesSave", p2currentLivesSave)("p2currentHealthSave", p2currentHealthSave);
    fields("P2currentState", P2currentState);
    fields("p1StageNo", p1StageNo)("p2StageNo", p2StageNo);
    fields("P1HasDied", P1HasDied)("P2HasDied", P2HasDied);
    fields("Difficulty", Difficulty);
}

}  // namespace game
