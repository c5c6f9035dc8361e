#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphics.h"

namespace engine {

/// A value between two limits along the width of its `size`. Not interactable, it is a bar.
class Slider : public Control {
public:
    float min = 0;
    float max = 1;
    int steps = 10;  ///< Presses of left or right from one end to the other.
    /// The value is a volume: equal moves then sound like equal changes, and only the very end reaches `min`.
    bool decibels = false;
    Bindings onChange;
    Ref<Image> fill;   ///< Shows as much of its width as the value says.
    Ref<Image> trail;  ///< Follows the fill down a moment later, to show what was lost.
    ObjectRef handle;  ///< A child that moves with the value.

    void listFields(Fields& fields) override;
    void listNeeds(Needs& needs) override;
    void onCreated() override { showValue(); }
    void onLateFrame() override;

    float value() const { return value_; }
    /// Clamps it; a change calls the bindings.
    void setValue(float value);

protected:
    void onHold(Vec2 point) override;
    void onLetGo(bool /*clicked*/) override { playSound(pressSound); }
    bool onMenu(MenuAction action) override;

private:
    /// How far along the handle is, from 0 to 1.
    float share() const;
    void slideTo(float place);
    void showValue();

    float value_ = 0;
};

}  // namespace engine
