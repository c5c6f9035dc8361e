#pragma once

#include "engine/core/component.h"

namespace game {

/// Carries whoever is floored through the air, and kicks up dust where they land. It never throws anyone out of the
/// picture.
class Recoil : public engine::Component {
public:
    engine::Template dust;

    void listFields(engine::Fields& fields) override { fields("dust", dust); }
    void listCalls(engine::Calls& calls) override { calls("fling", &Recoil::fling); }

    /// To the right as the art is drawn, which is backwards for an enemy and forwards for a fighter.
    void fling(float distance);

private:
    engine::Routine fly(float way);
    /// As much of a sideways move as keeps it in the picture.
    float withinView(float way) const;

    engine::RoutineHandle flight_;
};

}  // namespace game
