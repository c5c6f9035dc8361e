/*
 * Watches which bar of answers is showing and, once a result appears beside it, runs a timed
 * change to the next bar. The change hides the old bar, plays an interlude and resets the
 * selector's flags, which it shares with ButtonSmash, before the next bar opens.
 */
#include "game/frontend/quiz/dialog_manager.h"

namespace game {
namespace {

using Bar = engine::ObjectRef DialogManager::*;

struct Step {
    Bar current;
    Bar next;
    std::array<Bar, 2> hides;
};

constexpr Step steps[] = {
    {&DialogManager::Easy, &DialogManager::Medium, {&DialogManager::Medium, &DialogManager::Hard}},
    {&DialogManager::Medium, &DialogManager::Hard, {&DialogManager::Easy, &DialogManager::Hard}},
    {&DialogManager::Hard, &DialogManager::Harder, {&DialogManager::Easy, &DialogManager::Medium}},
    {&DialogManager::Harder, &DialogManager::FinalHard, {&DialogManager::Easy, &DialogManager::Medium}},
    {&DialogManager::FinalHard, &DialogManager::Hardest, {&DialogManager::Easy, &DialogManager::Medium}},
};

}  // namespace

void DialogManager::listFields(engine::Fields& fields) {
    fields("Easy", Easy)("Medium", Medium)("Hard", Hard)("Harder", Harder)("FinalHard", FinalHard)("Hardest", Hardest);
    fields("VideoEntry", VideoEntry)("VideoStay", VideoStay)("ButtonSmash", ButtonSmash)("BG", BG);
    fields("wrong", wrong)("MidWrong", MidWrong)("Right", Right);
}

void DialogManager::onFrame() {
    // The first row whose bar shows is taken, so an earlier bar beats a later one.
    const Step* step = std::ranges::find_if(steps, [&](const Step& some) { return (this->*some.current).isActive(); });
    if (step == std::end(steps)) return;
    for (const Bar bar : step->hides) (this->*bar).hide();
    if (!wrong.isActive() && !MidWrong.isActive() && !Right.isActive()) return;
    // If this stayed set, the area under the selector would be answered again as soon as the clips
    // end. TimeToStop is left alone, and the selector stands still while it is set.
    if (ButtonSmash) ButtonSmash->HasSelected = false;
    // Quirk: one more change starts in every frame until the first hides the bar, so each of its steps repeats for a
    // second. Paused frames are left out: they would only pile up copies that are all due at once.
    if (frameTime() > 0) start(StartGoToNext(this->*step->current, this->*step->next));
}

engine::Routine DialogManager::StartGoToNext(engine::ObjectRef bar, engine::ObjectRef next) {
    // Counted from the start, the bar goes at 1 second, the interlude comes at 2, its background
    // goes at 2.7 and the next bar shows at 3.3.
    co_await engine::seconds(1);
    CanGOToNext = true;
    bar.hide();

    co_await engine::seconds(1);
    BG.show();
    VideoEntry.show();

    co_await engine::seconds(0.7F);
    BG.hide();
    if (game::ButtonSmash* selector = ButtonSmash.get()) {
        // Clearing HasEnteredStart makes the selector run its StartSequence again.
        selector->HasEnteredStart = selector->TopReached = selector->HasStarted = selector->HasSelected = false;
    }

    co_await engine::seconds(0.6F);
    // The results have to be gone when the next bar shows, or onFrame would take them for its
    // result and move on again.
    for (const engine::ObjectRef& shown : {VideoEntry, wrong, MidWrong, Right}) shown.hide();
    next.show();
    if (ButtonSmash) {
        ButtonSmash->TimeToStop = false;
        ButtonSmash->canStart = true;
    }
    CanGOToNext = false;
}

}  // namespace game
