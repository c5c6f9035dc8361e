#pragma once

#include <span>

#include "engine/core/math.h"

namespace platform {

/// How far text that is meant to be read must move, in screen space, to lie whole inside `fence` and off each box of
/// `keepOff`, what the UI shows. It moves as little as it can, and up or down off the UI, whose parts hug the top and
/// the bottom of the screen. Where both cannot be had, it stays inside the fence.
engine::Vec2 readingShift(const engine::Rect& box, const engine::Rect& fence, std::span<const engine::Rect> keepOff);

}  // namespace platform
