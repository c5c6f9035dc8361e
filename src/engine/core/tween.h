#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A sequence of glides, waits and calls in game time, run by `Component::play`:
///
///     play(Tween().to(getSize, setSize, 4.5F, 0.4F).wait(1).then(release));
class Tween {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    /// Glides from the value that `get` gives when this step begins, slowing towards the end.
    Tween& to(Getter get, Setter set, float target, float seconds);
    Tween& wait(float seconds);
    Tween& then(std::function<void()> action);

    /// Answers whether anything is left to do.
    bool advance(float seconds);

private:
    struct Step {
        float length = 0;
        Getter begin;
        std::function<void(float from, float share)> apply;
    };

    std::vector<Step> steps_;
    std::size_t current_ = 0;
    float elapsed_ = 0;
    float from_ = 0;
    bool begun_ = false;
};

/// The running tweens. Each ends early if its owner is removed.
class Tweens {
public:
    void add(Handle owner, Tween tween) { added_.push_back({owner, std::move(tween)}); }
    void advance(float seconds);

private:
    struct Running {
        Handle owner;
        Tween tween;
    };

    std::vector<Running> running_;
    std::vector<Running> added_;
};

}  // namespace engine
