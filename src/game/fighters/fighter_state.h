/*
 * Keeps one enum value per fighter, which other code can set by number or compare. It doesn't
 * judge whether a change makes sense: the last write wins.
 */
#pragma once

#include "engine/core/component.h"

namespace game {

enum class PLAYERSTATE {
    IDLE,
    MOVING,
    JUMPING,
    JUMPKICK,
    PUNCH,
    KICK,
    BLOCK,
    HIT,
    DEATH,
    PICKUPITEM,
    KNOCKDOWN,
    RUNNING,
    JUMPPUNCH,
    Dash,
};

/// A fighter's coarse state, shared by its movement, combat and health.
class FighterState : public engine::Component {
public:
    PLAYERSTATE currentState = PLAYERSTATE::IDLE;

    // The cast is unchecked, and 4 means PUNCH by its place in the enum, so reordering the
    // enumerators changes what numeric callers set.
    void SetState(int state) { currentState = static_cast<PLAYERSTATE>(state); }
    bool is(PLAYERSTATE state) const { return currentState == state; }

    void listFields(engine::Fields& fields) override { fields("currentState", currentState); }
    void listCalls(engine::Calls& calls) override { calls("SetState", &FighterState::SetState); }
};

class PlayerState : public FighterState {};
class PlayerState2 : public FighterState {};

}  // namespace game
