#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/core/component.h"

namespace engine {

struct Animation;
struct AnimationState;

/// Plays the clip of the first state whose booleans hold. The booleans are game state: they read back at once, can be
/// written while the object is hidden and survive hiding, whereas the clip starts afresh when the object shows again.
/// Clearing a boolean and setting it again within one frame restarts a clip that does not loop: a repeated blow.
class Animator final : public Component {
public:
    AnimationAsset animation;
    float speed = 1;
    float offset = 0;       ///< Seconds into its first clip, so that copies do not move in step.
    bool realTime = false;  ///< Plays on while the game is paused.

    bool get(Name boolean) const { return std::find(on_.begin(), on_.end(), boolean) != on_.end(); }
    void set(Name boolean, bool value) {
        if (get(boolean) != value) flip(boolean);
    }
    void raise(Name boolean) { set(boolean, true); }
    void lower(Name boolean) { set(boolean, false); }

    /// The clip that is showing; empty if none is.
    Name clipName() const;
    float clipTime() const { return playback_.time(); }
    /// 0 if there is no such clip.
    float clipLength(Name clip) const;

    void listFields(Fields& fields) override;
    void listCalls(Calls& calls) override;
    void listNeeds(Needs& needs) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override;
    void onAnimate() override;

private:
    void flip(Name boolean);
    const Animation& machine() const;
    const AnimationState* wantedState() const;
    bool isRepeated(const AnimationState& state) const;
    void chooseState();
    void enter(const AnimationState* state);

    std::vector<Name> on_;
    std::vector<Name> raised_;        ///< Since the last animation step.
    std::vector<Name> raisedBefore_;  ///< In the frame before.
    Playback playback_;
    Name playing_;  ///< The animation that `state_` belongs to.
    const AnimationState* state_ = nullptr;
    bool undecided_ = true;
    bool hasPlayed_ = false;
};

/// A reference to an animator that is safe to use when empty: writes do nothing and every boolean reads false.
class AnimatorRef : public Ref<Animator> {
public:
    using Ref::get;
    using Ref::Ref;
    AnimatorRef() = default;
    AnimatorRef(Ref<Animator> animator) : Ref(animator) {}

    bool get(Name boolean) const { return *this && get()->get(boolean); }
    void set(Name boolean, bool value) const {
        if (Animator* animator = get()) animator->set(boolean, value);
    }
    void raise(Name boolean) const { set(boolean, true); }
    void clear(Name boolean) const { set(boolean, false); }
    void clear(std::span<const Name> booleans) const {
        if (Animator* animator = get()) {
            for (const Name& boolean : booleans) animator->lower(boolean);
        }
    }
    void clear(std::initializer_list<Name> booleans) const { clear(std::span(booleans.begin(), booleans.size())); }
    void setSpeed(float speed) const {
        if (Animator* animator = get()) animator->speed = speed;
    }
};

}  // namespace engine
