#pragma once

#include "engine/core/component.h"

namespace game {

/// Carries whoever is floored through the air, and kicks up dust where they land. It never throws anyone out of the
/// picture.
class Recoil : public engine::Component {
public:
    engine::Template dust;
    /// Whoever may have dealt the blow. The nearest of them within arm's length decides the way; with none near, or
    /// none given, the floored fly backwards.
    engine::LayerMask foes;
    /// Bodies that it must not come down on: of two floored by one blow, the second lands short of the first or
    /// beyond him, so that they never lie in one heap.
    engine::LayerMask company;

    void listFields(engine::Fields& fields) override { fields("dust", dust)("foes", foes)("company", company); }
    void listCalls(engine::Calls& calls) override { calls("fling", &Recoil::fling); }

    /// To the right as the art is drawn, which is backwards for an enemy and forwards for a fighter; away from the
    /// nearest foe if one stands within arm's length.
    void fling(float distance);

private:
    engine::Routine fly(float way);
    /// As much of a sideways move as keeps it in the picture.
    float withinView(float way) const;
    /// -1 or 1 along the street, away from the nearest foe; 0 with none near.
    float awayFromNearestFoe() const;
    /// As much of the way as brings it down clear of its company, where they stand or are coming down.
    float clearOfCompany(float way) const;
    /// Where it will lie once its flight ends; where it stands if it is not flying.
    engine::Vec2 restingPlace() const;

    engine::RoutineHandle flight_;
    engine::Vec2 landing_;
    bool flying_ = false;
};

}  // namespace game
