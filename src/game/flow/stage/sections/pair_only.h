#pragma once

#include "engine/core/component.h"
#include "game/flow/state/game_manager.h"

namespace game {

/// Takes its object out of a one-player game, so that a stage can hold more for a pair to do.
class PairOnly : public engine::Component {
public:
    void onStart() override {
        const engine::Ref<GameManager> mode = GameManager::find(world());
        if (!mode || !mode->isMultiplayer) object().remove();
    }
};

}  // namespace game
