#pragma once

#include "game/flow/state/state_manager.h"
#include "game/tags.h"

namespace game {

/// What tells the two fighters apart in all that concerns specials and items.
struct Side {
    engine::Name tag;
    engine::Name partnerTag;
    int player;
    bool StateManager::*isDead;
    int StateManager::*lives;
};

inline constexpr Side firstSide{tag::Player, tag::Player2, 0, &StateManager::IsP1Dead, &StateManager::p1currentLives};
inline constexpr Side secondSide{tag::Player2, tag::Player, 1, &StateManager::IsP2Dead, &StateManager::p2currentLives};

/// Null for anything but a fighter.
inline const Side* sideOf(const engine::Object& object) {
    if (object.hasTag(firstSide.tag)) return &firstSide;
    return object.hasTag(secondSide.tag) ? &secondSide : nullptr;
}

}  // namespace game
