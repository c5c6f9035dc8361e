/*
 * Plays a list of steps one after another. A step has a length, an optional getter read once as it
 * begins, and an optional function called with that value and the share of time passed.
 */
#include "engine/core/tween.h"

#include <utility>

#include "engine/core/math.h"

namespace engine {

Tween& Tween::to(Getter get, Setter set, float target, float seconds) {
    // Half the time covers three quarters of the way: 0.5 * (2 - 0.5) = 0.75. The last call sets
    // `target` itself, free of rounding.
    steps_.push_back({seconds, std::move(get), [set = std::move(set), target](float from, float share) {
                          set(share >= 1 ? target : mix(from, target, share * (2 - share)));
                      }});
    return *this;
}

Tween& Tween::wait(float seconds) {
    steps_.push_back({seconds, {}, {}});
    return *this;
}

Tween& Tween::then(std::function<void()> action) {
    steps_.push_back({0, {}, [action = std::move(action)](float, float) { action(); }});
    return *this;
}

bool Tween::advance(float seconds) {
    elapsed_ += seconds;
    for (; current_ < steps_.size(); ++current_) {
        const Step& step = steps_[current_];
        if (!std::exchange(begun_, true) && step.begin) from_ = step.begin();
        const bool over = elapsed_ >= step.length - 1e-6F;
        if (step.apply) step.apply(from_, over ? 1 : elapsed_ / step.length);
        if (!over) return true;
        // Time left over goes to the next step: 0.5 into a step of 0.4 leaves 0.1.
        elapsed_ = std::max(elapsed_ - step.length, 0.F);
        begun_ = false;
    }
    return false;
}

void Tweens::advance(float seconds) {
    // Tweens added while others run wait here, so `running_` never grows under the loop below.
    std::move(added_.begin(), added_.end(), std::back_inserter(running_));
    added_.clear();
    for (Running& running : running_) {
        if (running.owner && !running.tween.advance(seconds)) running.owner = {};
    }
    std::erase_if(running_, [](const Running& running) { return !running.owner; });
}

}  // namespace engine
