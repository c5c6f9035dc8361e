#pragma once

#include "engine/animation/animator.h"

namespace engine {
class Body;
class PlayerInput;
class Sprite;
}  // namespace engine

namespace game {

class FighterCombat;
class FighterHealth;
class FighterMovement;
class FighterState;

/// What a fighter's movement, combat and health have in common: they work hand in hand on one object.
class FighterPart : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;

protected:
    /// A part does nothing unless the others are there. They only ever leave together, with their object.
    bool isWhole() const { return movement && combat && health && playerState; }

    engine::Ref<FighterMovement> movement;
    engine::Ref<FighterCombat> combat;
    engine::Ref<FighterHealth> health;
    engine::Ref<FighterState> playerState;
    engine::AnimatorRef myAnim;
};

}  // namespace game
