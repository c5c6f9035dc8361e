#pragma once

#include "game/frontend/quiz/button_smash.h"

namespace game {

/// Takes the black overlay down for as long as its scene lasts, and puts it back for the next scene to find.
class LiftBlack : public engine::Component {
public:
    void onSwitchedOn() override;
    void onSwitchedOff() override { black_.show(); }

private:
    engine::ObjectRef black_;
};

/// How the selector beside it looks and sounds. A fast drop ends well inside the bottom stop; the picture stays on top
/// of it, and no answer stays lit that could not be picked.
class SelectorLook : public engine::Component {
public:
    float floor = 0;  ///< The lowest that the picture goes, in the world.
    engine::Ref<engine::AudioSource> push;
    engine::Ref<engine::AudioSource> bump;  ///< Against the top stop.

    void listFields(engine::Fields& fields) override { fields("floor", floor)("push", push)("bump", bump); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<ButtonSmash>("ButtonSmash"); }
    void onLateFrame() override;

private:
    float height_ = engine::infinity;
    bool wasDropping_ = false;
};

}  // namespace game
