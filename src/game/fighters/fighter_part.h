#pragma once

#include "engine/core/component.h"

namespace engine {
class Animator;
class InputPlayer;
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
    void setPose(engine::Name pose, bool on) const;
    void clearPoses(std::initializer_list<engine::Name> poses) const;
    bool isPosing(engine::Name pose) const;

    engine::Ref<FighterMovement> movement;
    engine::Ref<FighterCombat> combat;
    engine::Ref<FighterHealth> health;
    engine::Ref<FighterState> playerState;
    engine::Ref<engine::Animator> myAnim;
};

}  // namespace game
