#pragma once

#include "engine/ui/control.h"

namespace engine {

/// An on-screen button that is down for as long as it is touched. It gives a player's action or a virtual button.
class ScreenButton : public Control {
public:
    int player = 0;
    Action action = Action::Count;
    Name button;
    Bindings whileHeld;  ///< In every frame.
    Bindings onRelease;

    ScreenButton() { focusable = false; }

    void listFields(Fields& fields) override;
    void listNeeds(Needs& needs) override;
    void restyle(Look& look) const override;

protected:
    void onHold(Vec2 point) override;
    void onLetGo(bool clicked) override;

private:
    void setDown(bool down);
};

/// An on-screen stick that gives a player's "Horizontal" and "Vertical" and moves its knob with the finger.
class ScreenStick : public Control {
public:
    int player = 0;
    float radius = 90;    ///< How far the knob can go.
    float fullTilt = 45;  ///< From here outwards the axes are at their limit.
    float deadZone = 12;
    ObjectRef knob;  ///< A child.

    ScreenStick() { focusable = false; }

    void listFields(Fields& fields) override;

protected:
    void onHold(Vec2 point) override;
    void onLetGo(bool /*clicked*/) override { onHold({}); }
};

}  // namespace engine
