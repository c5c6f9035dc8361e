/*
 * Runs the selector of a quiz: one button pushes it up, gravity pulls it down, and another picks
 * the answer area under it. A pick is made in onFrame but answered from the trigger calls, so it
 * has to wait for a physics step before offer can start the clips. PlayAudio then blocks new picks
 * and upward pushes until the clips end, and shows the result between the first and the second.
 */
#include "game/frontend/quiz/button_smash.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/tags.h"

namespace game {

using namespace smash;

namespace {

// Units a second, added to MadeGravity from the touch of the top stop until the bottom stop is
// reached.
constexpr float dropSpeed = 20;

/// What the data calls the parts of a set: "EasyHolder", "EasyA", "EasyQ1", "EasyAnswer1".
struct SetFields {
    std::string_view holder;
    // Highlights and clips have separate prefixes because the last set spells them differently:
    // its first choice is "HarderesdA", "HarderestQ1" and "HarderestAnswer1".
    std::string_view highlightPrefix;
    std::string_view clipPrefix;
};

constexpr std::array<SetFields, SetCount> setFields{{
    {"EasyHolder", "Easy", "Easy"},
    {"MediumHolder", "Medium", "Medium"},
    {"HardHolder", "Hard", "Hard"},
    {"HarderHolder", "Harder", "Harder"},
    {"FinalHardHolder", "Harderesd", "Harderest"},
}};

void listSet(engine::Fields& fields, ButtonSmash::AnswerSet& set, const SetFields& names) {
    constexpr std::array<std::string_view, ChoiceCount> letters{"A", "B", "C"};
    // The walker may keep the names that it is given, and a `Name`'s text lasts.
    const auto named = [](const auto&... pieces) { return engine::Name(engine::join(pieces...)).text(); };
    fields(names.holder, set.holder);
    for (std::size_t choice = 0; choice < ChoiceCount; ++choice) {
        ButtonSmash::Answer& answer = set.answers[choice];
        fields(named(names.highlightPrefix, letters[choice]), answer.highlight);
        fields(named(names.clipPrefix, "Q", choice + 1), answer.first);
        fields(named(names.clipPrefix, "Answer", choice + 1), answer.second);
    }
}

}  // namespace

void ButtonSmash::listFields(engine::Fields& fields) {
    fields("thrust", thrust)("MadeGravity", MadeGravity)("IsShark", IsShark)("Sprite", Sprite)("Audio", Audio);
    fields("WrongAnswerObj", WrongAnswerObj)("NotSureAnswerObj", NotSureAnswerObj)("RightAnswerObj", RightAnswerObj);
    fields("StartPlayer", StartPlayer)("HarderestHolder", HarderestHolder)("QuesSatrt", QuesSatrt)("Call", Call);
    fields("Question2", Question2)("TimeToWait", TimeToWait)("CanClick", CanClick)("NoOfAnswers", NoOfAnswers);
    for (std::size_t index = 0; index < SetCount; ++index) listSet(fields, sets[index], setFields[index]);
}

void ButtonSmash::listNeeds(engine::Needs& needs) {
    needs.filled(thrust > 0, "thrust").filled(static_cast<bool>(Audio), "Audio");
}

void ButtonSmash::onCreated() {
    HasPlayedAudio = hasCollided = HasSelected = TopReached = canStart = HasEnteredStart = TimeToStop = false;
    WrongAnswer = NotSureAnswer = RightAnswer = HasStarted = false;
}

void ButtonSmash::onStart() {
    if (!std::exchange(HasStarted, true)) start(videoDeactivate());
    waitTime = 0;
    for (const engine::ObjectRef& result : {WrongAnswerObj, NotSureAnswerObj, RightAnswerObj}) result.hide();
    speak(QuesSatrt);
}

void ButtonSmash::onPhysicsStep() {
    // Marks that the areas get their chance to answer with this step. The next frame then drops
    // the selection if no clips were started.
    if (selection_ == Selection::Made) selection_ = Selection::Offered;
}

void ButtonSmash::onFrame() {
    if (!std::exchange(HasEnteredStart, true)) start(StartSequence());
    dropUnansweredSelection();
    const engine::Input& input = world().input();
    if (input.button(engine::virtual_button::Kick).pressed) {
        // Select goes first: in a frame where both buttons are pressed the selector does not move,
        // so the pick applies to the place where the player saw it.
        select();
    } else if (!HasSelected && !TimeToStop) {
        move(input.button(engine::virtual_button::Shoot).pressed);
    }
    leaveIfOver();
}

void ButtonSmash::select() {
    if (!CanClick) return;
    TimeToStop = HasSelected = true;
    selection_ = Selection::Made;
}

// Nothing else would free a selector that was stopped between two areas, or over one that has no answer.
void ButtonSmash::dropUnansweredSelection() {
    // A selection that is still Made has had no physics step yet, which happens when frames come
    // faster than steps, so it must be kept.
    if (selection_ != Selection::Offered) return;
    selection_ = Selection::None;
    if (!HasPlayedAudio) release();
}

// Quirk: a press lifts by the frame time, so it is worth less at a higher frame rate.
void ButtonSmash::move(bool pushed) {
    // With a thrust of 500 and a frame time of 0.02, a press lifts by 10 units. A press that is
    // not allowed gives 0 and also skips the fall for that frame.
    const float lift = canStart && !TopReached && CanClick ? thrust : 0;
    // With a MadeGravity of 30 it sinks 30 units a second, 50 while dropping from the top, and 0
    // when resting on the bottom stop, where TopReached has been cleared.
    const float fall = (hasCollided ? 0 : MadeGravity) + (TopReached ? dropSpeed : 0);
    object().translate({0, (pushed ? lift : -fall) * frameTime()});
}

void ButtonSmash::leaveIfOver() {
    // The short quiz ends when the last set's holder shows, the long one only at the holder after
    // it. The next scene waits for HasPlayedAudio to clear, so the final reply and call are not
    // cut off.
    if (!(IsShark ? HarderestHolder : sets[Last].holder).isActive()) return;
    Sprite.switchOff();
    if (!HasPlayedAudio) loadScene(world().sceneIndex() + 1);
}

void ButtonSmash::onTriggerEnter(engine::Object& other) {
    if (other.hasTag(tag::Stopper)) {
        TopReached = false;
        hasCollided = true;
    } else if (other.hasTag(tag::TopStopper)) {
        log("Has reached top");
        TopReached = true;
    }
    // The first step of an overlap counts like any other; for a stop, that lets go of a selection.
    onTriggerStay(other);
}

void ButtonSmash::onTriggerStay(engine::Object& other) {
    cols = other.name();
    if (!other.hasTag(tag::Answers)) {
        log("Not The One");
        return release();
    }
    const Area* area = std::ranges::find(areas, other.name(), &Area::name);
    if (area != std::end(areas)) hoverOver(*area);
}

void ButtonSmash::onTriggerExit(engine::Object& other) {
    if (other.hasTag(tag::Stopper)) {
        log("Has Collided");
        hasCollided = false;
    } else if (other.hasTag(tag::TopStopper)) {
        log("Has reached top");
    }
}

void ButtonSmash::hoverOver(const Area& area) {
    WrongAnswer = area.verdict == Verdict::Wrong;
    NotSureAnswer = area.verdict == Verdict::NotSure;
    RightAnswer = area.verdict == Verdict::Right;
    for (std::size_t index = 0; index < SetCount; ++index) {
        // An area has one cell for each set, so the same area can stand for different choices as
        // the sets change. Hidden sets and cells without a choice are passed over.
        if (sets[index].holder.isActive() && area.cells[index].choice != None) offer(sets[index], area.cells[index]);
    }
}

void ButtonSmash::offer(const AnswerSet& set, const Cell& cell) {
    const Answer& offered = set.answers[cell.choice];
    // Compares addresses, not contents, so one highlight is on even if two answers hold the same
    // clips.
    for (const Answer& answer : set.answers) answer.highlight.setActive(&answer == &offered);
    // This runs on each step of an overlap. The exchange lets only the first one after a pick
    // start the clips; the later ones find HasPlayedAudio set and return.
    if (!HasSelected || std::exchange(HasPlayedAudio, true)) return;
    if (!cell.debugLine.empty()) log(cell.debugLine);
    start(cell.bringsCall && IsShark ? PlayCallAudio(offered.first, offered.second)
                                     : PlayAudio(offered.first, offered.second));
}

void ButtonSmash::showResult() {
    // hoverOver sets at most one of the three, according to the area it saw last. Before any area
    // was touched there is no verdict to show.
    if (!WrongAnswer && !NotSureAnswer && !RightAnswer) return;
    (WrongAnswer ? WrongAnswerObj : NotSureAnswer ? NotSureAnswerObj : RightAnswerObj).show();
    ++NoOfAnswers;
}

float ButtonSmash::speak(engine::SoundClip clip) const {
    // A length of 0 lets the routines that wait for the clip carry on without sound.
    if (!Audio) return 0;
    Audio->clip = clip;
    Audio->play();
    return Audio->lengthOf(clip);
}

engine::Routine ButtonSmash::StartSequence() {
    co_await engine::seconds(0.5F);
    canStart = true;
}

engine::Routine ButtonSmash::videoDeactivate() {
    co_await engine::seconds(1);
    StartPlayer.hide();
}

engine::Routine ButtonSmash::PlayAudio(engine::SoundClip first, engine::SoundClip second, bool withCall) {
    // With clips of 2 and 3 seconds the result shows after 2 and picking opens again after 5; a
    // call of 4 seconds moves that to 9. CanClick is also what move checks, so a press cannot lift
    // the selector meanwhile.
    CanClick = false;
    Firstlength = speak(first);
    co_await engine::seconds(Firstlength);
    showResult();
    Secondlength = speak(second);
    co_await engine::seconds(Secondlength);
    if (withCall) co_await engine::seconds(speak(Call));
    HasPlayedAudio = false;
    CanClick = true;
}

engine::Routine ButtonSmash::PlayCallAudio(engine::SoundClip first, engine::SoundClip second) {
    return PlayAudio(first, second, true);
}

}  // namespace game
