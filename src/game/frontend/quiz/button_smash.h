#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "game/frontend/quiz/smash_rules.h"

namespace game {

/// The selector of the button-smash quiz. Presses push it up a column of answer areas, it sinks in between, and the
/// other button picks the answer that it is over.
class ButtonSmash : public engine::Component {
public:
    struct Answer {
        engine::ObjectRef highlight;
        engine::SoundClip first;   ///< What our side says.
        engine::SoundClip second;  ///< The reply.
    };
    struct AnswerSet {
        engine::ObjectRef holder;  ///< The set counts while this is showing.
        std::array<Answer, smash::ChoiceCount> answers;
    };

    float thrust = 0;       ///< A press lifts it by this times the frame time.
    float MadeGravity = 0;  ///< Units a second.
    bool IsShark = false;   ///< The long quiz: one more set, and a phone call.
    engine::Ref<engine::Sprite> Sprite;
    engine::Ref<engine::AudioSource> Audio;
    engine::ObjectRef WrongAnswerObj;
    engine::ObjectRef NotSureAnswerObj;
    engine::ObjectRef RightAnswerObj;
    engine::ObjectRef StartPlayer;  ///< Shows for the first second.
    std::array<AnswerSet, smash::SetCount> sets;
    engine::ObjectRef HarderestHolder;  ///< Follows the last set, and ends the long quiz.
    engine::SoundClip QuesSatrt;
    engine::SoundClip Call;

    bool hasCollided = false;  ///< It rests on the bottom stop.
    bool TopReached = false;   ///< It has touched the top stop and is dropping.
    bool canStart = false;
    bool HasEnteredStart = false;
    bool HasStarted = false;
    bool TimeToStop = false;
    bool HasSelected = false;
    bool WrongAnswer = false;
    bool NotSureAnswer = false;
    bool RightAnswer = false;
    bool HasPlayedAudio = false;  ///< An answer's clips are playing.
    bool CanClick = true;

    // No rule reads these.
    engine::ObjectRef Question2;
    float TimeToWait = 20;
    float waitTime = 0;
    int NoOfAnswers = 0;
    engine::Name cols;
    float Firstlength = 0;
    float Secondlength = 0;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onStart() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerStay(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

private:
    /// How far a press of the select button has got: the areas see it with the next physics step.
    enum class Selection { None, Made, Offered };

    void select();
    void dropUnansweredSelection();
    void release() { HasSelected = TimeToStop = false; }
    void move(bool pushed);
    void leaveIfOver();
    void hoverOver(const smash::Area& area);
    void offer(const AnswerSet& set, const smash::Cell& cell);
    void showResult();
    /// Answers its length.
    float speak(engine::SoundClip clip) const;

    engine::Routine StartSequence();
    engine::Routine videoDeactivate();
    engine::Routine PlayAudio(engine::SoundClip first, engine::SoundClip second, bool withCall = false);
    engine::Routine PlayCallAudio(engine::SoundClip first, engine::SoundClip second);

    Selection selection_ = Selection::None;
};

}  // namespace game
