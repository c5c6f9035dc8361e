#pragma once

#include "engine/core/component.h"

namespace game {

/// Carries an enemy backwards through the air when a clip of a fall calls `fling`, and kicks up dust where it lands.
/// It never throws anyone out of the picture.
class Recoil : public engine::Component {
public:
    float share = 1;  ///< Of the distance that the clip asks for: less for a heavy body.
    engine::Template dust;

    void listFields(engine::Fields& fields) override { fields("share", share)("dust", dust); }
    void listCalls(engine::Calls& calls) override { calls("fling", &Recoil::fling); }

    void fling(float distance);

private:
    engine::Routine fly(float way);
    /// As much of a sideways move as keeps it in the picture.
    float withinView(float way) const;

    engine::RoutineHandle flight_;
};

}  // namespace game
