#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Slides and fades its object in whenever it is shown, and out again on `hide`. It runs in real time.
class Panel : public Widget {
public:
    Vec2 slide{0, -40};  ///< Where it comes from, relative to its place.
    float seconds = 0.15F;

    void listFields(Fields& fields) override { fields("slide", slide)("seconds", seconds); }
    void listCalls(Calls& calls) override { calls("show", &Panel::show)("hide", &Panel::hide); }
    void onSwitchedOff() override {
        presence_ = 0;
        leaving_ = false;
    }
    void onLateFrame() override;
    void restyle(Look& look) const override;

    void show();
    void hide() { leaving_ = isRunning(); }
    void showAtOnce();
    void hideAtOnce() { object().hide(); }
    /// Its controls rest while it moves.
    bool isMoving() const { return isRunning() && (leaving_ || presence_ < 1); }

private:
    float presence_ = 0;
    bool leaving_ = false;
};

}  // namespace engine
