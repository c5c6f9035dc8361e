#pragma once

#include "game/enemies/slots/quarry.h"

namespace game {

/// Keeps track, every frame, of the fighter nearest to an enemy and of that fighter's slots.
class MovementChecks : public engine::Component, public Quarry {
public:
    /// Freezes the choice.
    bool foundPlayer = false;

    explicit MovementChecks(Tie tie = Tie::Fighter1) : tie_(tie) {}

    void listFields(engine::Fields& fields) override {
        fields("foundPlayer", foundPlayer)("player", player)("point1", point1)("point2", point2);
        fields("midpoint1", midpoint1)("midpoint2", midpoint2)("farpoint1", farpoint1)("farpoint2", farpoint2);
    }
    void onFrame() override {
        if (!foundPlayer) aimAt(nearestFighter(*this, tie_).fighter);
    }

private:
    Tie tie_;
};

struct AIMovementChecks : MovementChecks {};
struct RangedAIMovementChecks : MovementChecks {};

// Labels without behaviour.
struct AIDistanceFromPlayer : engine::Component {};
struct RangedAIDistanceFromPlayer : engine::Component {};

/// Notes, for whoever edits a template, which poses its figure has.
struct AIAnimationManager : engine::Component {
    std::vector<engine::Name> takeDamageBools;
    std::vector<engine::Name> punchBools;
    std::vector<engine::Name> kickBools;

    void listFields(engine::Fields& fields) override {
        fields("takeDamageBools", takeDamageBools)("punchBools", punchBools)("kickBools", kickBools);
    }
};

}  // namespace game
