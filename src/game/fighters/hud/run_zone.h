#pragma once

#include "engine/core/component.h"

namespace game {

/// The inner zone of the on-screen stick. Fighter 1 walks while the knob is inside it and runs once it is out.
class uicol : public engine::Component {
public:
    bool canrun = false;
    engine::ObjectRef knob;
    float radius = 70;

    void listFields(engine::Fields& fields) override { fields("canrun", canrun)("knob", knob)("radius", radius); }
    void onFrame() override;
};

/// Moves the on-screen stick's knob for the keyboard and the pads while no finger is on it: a direction tilts it, and
/// "Run" pushes it out of the inner zone.
class KnobDriver : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onFrame() override;
};

}  // namespace game
