#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/frontend/quiz/speech_bubble.h"

namespace game {

/// Stages whatever the audio source beside it plays: the speaker acts the line, and a bubble shows its text until the
/// next one. It keeps game time, so a pause loses nobody a line.
class Conversation : public engine::Component {
public:
    struct Line {
        engine::SoundClip clip;     ///< Ends in enough silence to finish reading.
        engine::ObjectRef speaker;  ///< The bubble points at its child "Mouth".
        engine::Name act;           ///< A boolean of the speaker's animator.
        float seconds = 0;          ///< How long the speaker acts.
        std::string text;
        engine::Vec2 size;  ///< Of the text, in pixels.

        void listFields(engine::Fields& fields) {
            fields("clip", clip)("speaker", speaker)("act", act)("seconds", seconds)("text", text)("size", size);
        }
    };

    std::vector<Line> lines;
    engine::Ref<SpeechBubble> bubble;

    void listFields(engine::Fields& fields) override { fields("lines", lines)("bubble", bubble); }
    void listCalls(engine::Calls& calls) override { calls("say", &Conversation::say)("hush", &Conversation::hush); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::AudioSource>("AudioSource"); }
    void onLateFrame() override;

    void say(engine::Name clip);
    /// Takes the bubble down.
    void hush();
    /// Whether the last line is over, and long enough ago that no other is about to follow it.
    bool isQuiet() const;

private:
    void stage(const engine::AudioSource& voice);

    Line line_;
    float time_ = 0;
    float length_ = 0;
};

/// Asks a question whenever its object is shown, as soon as nobody is talking. A question that is held back, as by the
/// phone call, keeps its answers out of sight until then.
class Prompt : public engine::Widget {
public:
    engine::SoundClip line;

    void listFields(engine::Fields& fields) override { fields("line", line); }
    bool veils() const override { return line && !asked_; }
    void onSwitchedOn() override { asked_ = false; }
    void onFrame() override;

private:
    bool asked_ = false;
};

}  // namespace game
