#pragma once

#include "game/flow/state/save_manager.h"

namespace game {

/// The one special that a fighter holds. It travels from stage to stage in the game record.
class pickupManager : public engine::Component {
public:
    /// The one of the fighter with this tag.
    static engine::Ref<pickupManager> find(const engine::World& world, engine::Name fighterTag);

    engine::Template SObject;  ///< The game record.
    engine::ObjectRef Player;
    PUSTATE currentState = PUSTATE::NONE;

    void SetState(PUSTATE state) { currentState = state; }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("SetState", &pickupManager::SetState); }
    void onStart() override;
    void onFrame() override;

private:
    /// Its fighter's entry in the record; null if `Player` is no fighter.
    PUSTATE* stored();
};

}  // namespace game
