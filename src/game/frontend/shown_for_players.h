#pragma once

#include "engine/ui/widget.h"
#include "game/flow/state/game_manager.h"

namespace game {

/// Shows its part of a screen only in a game with this many players.
class ShownForPlayers : public engine::Widget {
public:
    int players = 1;

    void listFields(engine::Fields& fields) override { fields("players", players); }
    bool veils() const override {
        const engine::Ref<GameManager> mode = GameManager::find(world());
        return players != (mode && mode->isMultiplayer ? 2 : 1);
    }
};

}  // namespace game
