#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "platform/pictures/coverage.h"

namespace platform {

/// A set of the square tiles into which the screen is divided, so that a picture is drawn only where it can be seen.
class Tiles {
public:
    /// Where a picture leaves a mark, and where it hides all that lies behind it.
    struct Footprint;

    /// `place` carries the unit square, which shows `source`, into screen space without turning it.
    static Footprint footprintOf(const Coverage& picture, const engine::Rect& source, const engine::Transform& place);

    void add(const Tiles& others);
    void remove(const Tiles& others);
    /// Takes out a large rectangle of tiles, in screen space, until none is left.
    std::optional<engine::Rect> takeRectangle();

private:
    static constexpr float side = engine::screenSize.x / 64;

    /// From the bottom up; a row's lowest bit is its leftmost tile.
    std::array<std::uint64_t, static_cast<std::size_t>(engine::screenSize.y / side)> rows_{};
};

struct Tiles::Footprint {
    Tiles inked;
    Tiles solid;
};

}  // namespace platform
