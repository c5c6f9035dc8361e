#include "platform/graphics/reading_place.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

/// The gap that text keeps from a part of the UI, in pixels.
constexpr float gapToUi = 6;

Rect moved(const Rect& box, Vec2 shift) { return {box.min + shift, box.max + shift}; }

/// Along one axis: into the fence, or centred on it if it is too long.
float into(float low, float high, float fenceLow, float fenceHigh) {
    if (high - low > fenceHigh - fenceLow) return (fenceLow + fenceHigh - low - high) / 2;
    if (low < fenceLow) return fenceLow - low;
    if (high > fenceHigh) return fenceHigh - high;
    return 0;
}

Vec2 into(const Rect& box, const Rect& fence) {
    return {into(box.min.x, box.max.x, fence.min.x, fence.max.x), into(box.min.y, box.max.y, fence.min.y, fence.max.y)};
}

}  // namespace

Vec2 readingShift(const Rect& box, const Rect& fence, std::span<const Rect> keepOff) {
    Vec2 shift = into(box, fence);
    // A part that it is moved off may push it onto the next, so it looks again, as often as there are parts.
    for (std::size_t pass = 0; pass < keepOff.size(); ++pass) {
        bool clear = true;
        for (const Rect& part : keepOff) {
            const Rect placed = moved(box, shift);
            if (!placed.overlaps(part)) continue;
            clear = false;
            const bool fromTop = part.centre().y > fence.centre().y;
            shift.y += fromTop ? part.min.y - gapToUi - placed.max.y : part.max.y + gapToUi - placed.min.y;
        }
        if (clear) break;
    }
    const Vec2 back = into(moved(box, shift), fence);
    return shift + back;
}

}  // namespace platform
