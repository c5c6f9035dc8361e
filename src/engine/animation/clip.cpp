/*
 * Finds the two keys around a moment and how far, eased, the value has come from one to the other.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {
namespace {

float eased(KeyEase ease, float share) {
    switch (ease) {
        case KeyEase::Linear: return share;
        case KeyEase::In: return share * share;
        case KeyEase::Out: return share * (2 - share);
        case KeyEase::Smooth: return share * share * (3 - 2 * share);
        case KeyEase::Step: return 0;
    }
    return share;
}

}  // namespace

Track::Sample Track::at(float time) const {
    // The first key strictly later than `time`: of several keys at one time the last listed wins,
    // and the division below always has a positive span.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return {*next, *next, 0};
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return {last, last, 0};
    return {last, *next, eased(next->ease, (time - last.time) / (next->time - last.time))};
}

}  // namespace engine
