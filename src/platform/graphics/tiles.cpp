/*
 * Finds the screen tiles that an upright picture marks and those that it hides completely, and
 * gives sets of tiles back as rectangles. Each axis is first cut into lanes, and a tile is then
 * judged by the picture's coverage where its column and row cross. A set holds one 64-bit word per
 * row, so adding and removing work on whole rows at once.
 */
#include "platform/graphics/tiles.h"

#include <bit>

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

/// A column or a row of tiles, as one picture meets it.
struct Lane {
    std::size_t index;
    float from;  ///< In shares of the picture.
    float to;
    // Whether the picture reaches across the whole lane; only then can it hide a tile there.
    bool isFilled;
};

/// The lanes that a picture meets along one axis, where it runs from `start` over `length` and shows `from` to `to`.
std::vector<Lane> lanesMet(float start, float length, float from, float to, float side, float screenLength) {
    const float low = std::max(std::min(start, start + length), 0.F);
    const float high = std::min(std::max(start, start + length), screenLength);
    // A mirrored picture has a negative length, which the division undoes: from 100 over -40, the
    // place 70 has the share 0.75. Clamping keeps a lane that is partly met to the shares that are
    // shown.
    const auto shareAt = [&](float at) { return from + (to - from) * (std::clamp(at, low, high) - start) / length; };
    std::vector<Lane> lanes;
    // Leaves before `shareAt` could divide by a length of 0, and also when the picture lies off
    // the screen.
    if (!(low < high)) return lanes;
    for (auto index = static_cast<std::size_t>(low / side); static_cast<float>(index) * side < high; ++index) {
        const float edge = static_cast<float>(index) * side;
        lanes.push_back({index, shareAt(edge), shareAt(edge + side), low <= edge && edge + side <= high});
    }
    return lanes;
}

}  // namespace

Tiles::Footprint Tiles::footprintOf(const Coverage& picture, const Rect& source, const engine::Transform& place) {
    const Vec2 screen = engine::screenSize;
    // Heights in `source` count from the bottom, so they are turned over here for the coverage's
    // rows.
    const auto rows = lanesMet(place.origin.y, place.yAxis.y, 1 - source.min.y, 1 - source.max.y, side, screen.y);
    std::vector<Coverage::Span> rowBlocks;
    rowBlocks.reserve(rows.size());
    for (const Lane& row : rows) rowBlocks.push_back(picture.rows(row.from, row.to));

    Footprint footprint;
    for (const Lane& column : lanesMet(place.origin.x, place.xAxis.x, source.min.x, source.max.x, side, screen.x)) {
        const Coverage::Span columnBlocks = picture.columns(column.from, column.to);
        const std::uint64_t tile = std::uint64_t{1} << column.index;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const Lane& row = rows[index];
            const Coverage::Kind kind = picture.in(columnBlocks, rowBlocks[index]);
            if (kind != Coverage::Kind::Clear) footprint.inked.rows_[row.index] |= tile;
            // An opaque picture that fills only part of a tile still lets what is behind show in
            // the rest.
            if (kind == Coverage::Kind::Solid && column.isFilled && row.isFilled) {
                footprint.solid.rows_[row.index] |= tile;
            }
        }
    }
    return footprint;
}

void Tiles::add(const Tiles& others) {
    for (std::size_t row = 0; row < rows_.size(); ++row) rows_[row] |= others.rows_[row];
}

void Tiles::remove(const Tiles& others) {
    for (std::size_t row = 0; row < rows_.size(); ++row) rows_[row] &= ~others.rows_[row];
}

// Takes the leftmost run of the lowest row in use and extends it upwards while rows contain all of
// it. From rows 0110, 1110 and 0010 it takes columns 1 and 2 of the first two, leaving 1000 and
// 0010 for later calls.
std::optional<Rect> Tiles::takeRectangle() {
    const auto bottom = std::ranges::find_if(rows_, [](std::uint64_t row) { return row != 0; });
    if (bottom == rows_.end()) return {};
    const int left = std::countr_zero(*bottom);
    const int width = std::countr_one(*bottom >> left);
    // The row is not empty, so `width` is at least 1 and the shift stays below 64, as it must to
    // be defined.
    const std::uint64_t run = ~std::uint64_t{0} >> (64 - width) << left;
    auto top = bottom;
    for (; top != rows_.end() && (*top & run) == run; ++top) *top &= ~run;

    const auto corner = [&](int column, auto row) {
        return Vec2{static_cast<float>(column), static_cast<float>(row - rows_.begin())} * side;
    };
    return Rect{corner(left, bottom), corner(left + width, top)};
}

}  // namespace platform
