/*
 * Picks a state by its booleans and plays that state's clip. Flipping a boolean leaves the clip
 * alone and marks the choice as open; the next animation step settles it, advances the clip, which
 * can call back into game code, and writes the pose last. `state_` points into the loaded
 * animation and is compared by address, so it is dropped when another animation is assigned.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

bool holds(const std::vector<Name>& names, Name name) { return std::ranges::find(names, name) != names.end(); }

}  // namespace

Name Animator::clipName() const { return playback_.clip() ? playback_.clip()->name : Name(); }

float Animator::clipLength(Name clip) const {
    const Clip* found = machine().clip(clip);
    return found ? found->length : 0;
}

void Animator::listFields(Fields& fields) {
    fields("animation", animation)("speed", speed)("offset", offset)("realTime", realTime)("on", on_);
}

void Animator::listCalls(Calls& calls) { calls("raise", &Animator::raise)("lower", &Animator::lower); }

void Animator::listNeeds(Needs& needs) {
    // Inherited clips that no state plays need nothing.
    for (const AnimationState& state : machine().states) {
        for (const Name name : {state.clip, state.then}) {
            if (const Clip* clip = machine().clip(name)) Playback::listNeeds(needs, object(), *clip);
        }
    }
}

void Animator::onSwitchedOn() {
    if (playback_.clip()) return;
    // A button's handler runs after the animation step, and what it shows must not be drawn unposed for a frame.
    state_ = nullptr;
    chooseState();
    playback_.showLooks();
    undecided_ = true;
}

void Animator::onSwitchedOff() {
    // If only the component goes off, the clip stays, and onSwitchedOn finds it and lets it carry
    // on.
    if (!object().isActive()) enter(nullptr);
}

void Animator::onAnimate() {
    if (undecided_ || playing_ != animation) chooseState();
    // This follows the choice, which compares both lists; what event handlers raise further down
    // counts for the next step.
    raisedBefore_.swap(raised_);
    raised_.clear();
    if (!playback_.clip()) return;
    hasPlayed_ = true;

    const Clock& clock = world().clock();
    playback_.advance(speed * (realTime ? clock.realFrameTime() : clock.frameTime()), playback_.clip()->loop);
    if (state_ && playback_.hasEnded() && clipName() == state_->clip) {
        // A clip that has ended no longer holds its state, so the next step must choose again. The
        // old flag is kept because a handler may just have set it.
        undecided_ = undecided_ || state_->finish;
        if (!state_->then.empty()) playback_.begin(object(), *machine().clip(state_->then));
    }
    playback_.show();
}

void Animator::flip(Name boolean) {
    undecided_ = true;
    if (std::erase(on_, boolean) > 0) return;
    on_.push_back(boolean);
    if (!holds(raised_, boolean)) raised_.push_back(boolean);
}

const Animation& Animator::machine() const { return world().assets().get<Animation>(animation); }

const AnimationState* Animator::wantedState() const {
    const bool finishing = state_ && state_->finish && clipName() == state_->clip && !playback_.hasEnded() &&
                           !playback_.clip()->loop && playback_.time() > 0;
    const auto isMet = [this](const AnimationState::Condition& some) { return get(some.boolean) == some.wanted; };
    for (const AnimationState& state : machine().states) {
        // Order decides: with hit, getUp and idle, a finishing getUp keeps out idle though its own
        // booleans have dropped, but yields to hit if that is met. A state without conditions is
        // always met.
        if ((finishing && &state == state_) || std::ranges::all_of(state.when, isMet)) return &state;
    }
    return nullptr;
}

bool Animator::isRepeated(const AnimationState& state) const {
    // A boolean that is cleared and set in every frame is being held, not repeated.
    const auto isRaisedAnew = [this](const AnimationState::Condition& some) {
        return some.wanted && get(some.boolean) && holds(raised_, some.boolean) && !holds(raisedBefore_, some.boolean);
    };
    return std::ranges::any_of(state.when, isRaisedAnew) && !machine().clip(state.clip)->loop;
}

void Animator::chooseState() {
    // Must come before wantedState, which reads through `state_` while that still points into the
    // former animation.
    if (playing_ != animation) enter(nullptr);
    playing_ = animation;
    // Cleared before enter, because restoring the old clip can run game code that flips a boolean
    // and opens the choice again.
    undecided_ = false;
    const AnimationState* wanted = wantedState();
    if (wanted == state_) {
        if (wanted && isRepeated(*wanted)) enter(wanted);
    } else if (wanted && playback_.clip() && wanted->clip == clipName() && playback_.clip()->loop) {
        state_ = wanted;  // Two states that share a loop pass it on without a jump.
    } else {
        enter(wanted);
    }
}

void Animator::enter(const AnimationState* state) {
    state_ = state;
    if (!state) return playback_.leave();
    const Clip& clip = *machine().clip(state->clip);
    const float head = hasPlayed_ ? 0 : std::max(offset, 0.F);
    // An offset of 2.5 s starts a loop of 1 s at 0.5. The length is checked because fmod by 0
    // yields NaN.
    playback_.begin(object(), clip, clip.loop && clip.length > 0 ? std::fmod(head, clip.length) : head);
}

}  // namespace engine
