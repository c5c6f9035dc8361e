#pragma once

#include "game/frontend/quiz/button_smash.h"

namespace game {

/// Moves the button-smash quiz on to its next bar of answers whenever a result shows.
class DialogManager : public engine::Component {
public:
    // The bars, in their order.
    engine::ObjectRef Easy;
    engine::ObjectRef Medium;
    engine::ObjectRef Hard;
    engine::ObjectRef Harder;
    engine::ObjectRef FinalHard;
    engine::ObjectRef Hardest;
    // Shown between two bars.
    engine::ObjectRef VideoEntry;
    engine::ObjectRef BG;
    // The results.
    engine::ObjectRef wrong;
    engine::ObjectRef MidWrong;
    engine::ObjectRef Right;

    engine::ObjectRef VideoStay;
    engine::Ref<game::ButtonSmash> ButtonSmash;
    bool CanGOToNext = false;

    void listFields(engine::Fields& fields) override;
    void onStart() override { BG.hide(); }
    void onFrame() override;

private:
    engine::Routine StartGoToNext(engine::ObjectRef bar, engine::ObjectRef next);
};

}  // namespace game
