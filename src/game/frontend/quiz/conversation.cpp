/*
 * Follows the audio source: when its clip changes, the matching line is staged, its speaker acts
 * for the line's time and the bubble tracks the speaker's mouth. Prompts ask their question
 * through say once the conversation has gone quiet.
 */
#include "game/frontend/quiz/conversation.h"

#include "engine/camera/view.h"
#include "engine/core/world.h"

namespace game {
namespace {

constexpr engine::Name mouthName = "Mouth";
constexpr float breath = 0.1F;

engine::Vec2 onScreen(const engine::Object& object) {
    const engine::Rect view = object.world().view().rect();
    // Scales by height on both axes: in a view 10 units high on a screen of 720 pixels, 5 units
    // from the view's corner become 360 pixels.
    return (object.position() - view.min) * (engine::screenRect.size().y / view.size().y);
}

}  // namespace

void Conversation::onLateFrame() {
    const engine::Ref<engine::AudioSource> voice = sibling<engine::AudioSource>();
    if (voice && voice->clip != line_.clip) stage(*voice);
    time_ += frameTime();
    engine::AnimatorRef(line_.speaker.component<engine::Animator>()).set(line_.act, time_ < line_.seconds);
    const engine::ObjectRef mouth = line_.speaker.child(mouthName);
    if (bubble && mouth) bubble->object().setPosition(onScreen(*mouth));
}

void Conversation::say(engine::Name clip) {
    const engine::Ref<engine::AudioSource> voice = sibling<engine::AudioSource>();
    if (!voice) return;
    voice->clip = engine::SoundClip(clip);
    voice->play();
    // Staged at once, so that isQuiet is already false for another prompt in the same frame.
    stage(*voice);
}

void Conversation::hush() {
    if (bubble) bubble->clear();
}

bool Conversation::isQuiet() const { return time_ > length_ + breath; }

void Conversation::stage(const engine::AudioSource& voice) {
    // Must come before line_ is replaced, or the former speaker would go on acting.
    engine::AnimatorRef(line_.speaker.component<engine::Animator>()).clear(line_.act);
    const auto known = std::ranges::find(lines, voice.clip, &Line::clip);
    line_ = known != lines.end() ? *known : Line();
    // Kept even for an unknown clip; otherwise onLateFrame would see a change and restart the time
    // on each frame.
    line_.clip = voice.clip;
    time_ = 0;
    length_ = voice.lengthOf(voice.clip);
    if (bubble) bubble->show(line_.text, line_.size);
}

void Prompt::onFrame() {
    const engine::Ref<Conversation> talk = object().componentInParents<Conversation>();
    if (!veils() || (talk && !talk->isQuiet())) return;
    asked_ = true;
    if (talk) talk->say(line);
}

}  // namespace game
