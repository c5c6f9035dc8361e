/*
 * Answers whether a rectangle of a picture is clear, solid or mixed without looking at its pixels
 * again. The constructor reduces the picture to blocks of 8 by 8 pixels and keeps running totals
 * of them; shares of the picture are then turned into spans of blocks, and four totals give the
 * count within.
 */
#include "platform/pictures/coverage.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int blockSide = 8;

std::size_t blockOf(int pixel) { return static_cast<std::size_t>(pixel / blockSide); }

struct Block {
    std::uint8_t anyAlpha = 0;
    std::uint8_t allAlpha = 255;
};

std::vector<Block> blocksOfRow(const Pixels& pixels, int top) {
    std::vector<Block> blocks;
    for (int left = 0; left < pixels.width; left += blockSide) {
        Block block;
        for (int y = top; y < std::min(top + blockSide, pixels.height); ++y) {
            for (int x = left; x < std::min(left + blockSide, pixels.width); ++x) {
                // Or-ing leaves 0 only if all alphas are 0, and-ing leaves 255 only if all are
                // 255.
                block.anyAlpha |= pixels.at(x, y).a;
                block.allAlpha &= pixels.at(x, y).a;
            }
        }
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace

Coverage::Coverage(const Pixels& pixels)
    : width_(pixels.width), height_(pixels.height), cornersPerRow_(blockOf(width_ - 1) + 2) {
    sums_.reserve(cornersPerRow_ * (blockOf(height_ - 1) + 2));
    // A row of zeros above the first blocks, like the zero that starts each row, spares the lookup
    // a special case at the edges.
    sums_.resize(cornersPerRow_);
    for (int top = 0; top < height_; top += blockSide) {
        Sum inRow;
        sums_.emplace_back();
        for (const Block block : blocksOfRow(pixels, top)) {
            inRow.inked += block.anyAlpha != 0 ? 1 : 0;
            inRow.solid += block.allAlpha == 255 ? 1 : 0;
            // One row back from the end lies the corner straight above the one about to be added.
            const Sum above = sums_[sums_.size() - cornersPerRow_];
            sums_.push_back({above.inked + inRow.inked, above.solid + inRow.solid});
        }
    }
}

Coverage::Span Coverage::span(float one, float other, int length) {
    const auto blockAt = [length](float share, int margin) {
        // The test sends NaN to 0 as well, and the limit of 1 keeps the cast in range.
        const auto pixel = static_cast<int>(share > 0 ? std::min(share, 1.F) * static_cast<float>(length) : 0);
        return blockOf(std::clamp(pixel + margin, 0, length - 1));
    };
    // One pixel more on each side allows for filtering: of 100 pixels, 0.25 to 0.5 gives pixels 24
    // to 51, so blocks 3 to 6 and an `end` of 7.
    return {blockAt(std::min(one, other), -1), blockAt(std::max(one, other), 1) + 1};
}

Coverage::Kind Coverage::in(Span columns, Span rows) const {
    const auto count = [&](std::uint32_t Sum::*blocks) {
        const auto at = [&](std::size_t x, std::size_t y) { return sums_[y * cornersPerRow_ + x].*blocks; };
        // The corner above and to the left is taken away twice, so it is added back once.
        return at(columns.end, rows.end) - at(columns.begin, rows.end) - at(columns.end, rows.begin) +
               at(columns.begin, rows.begin);
    };
    if (count(&Sum::inked) == 0) return Kind::Clear;
    return count(&Sum::solid) == (columns.end - columns.begin) * (rows.end - rows.begin) ? Kind::Solid : Kind::Mixed;
}

}  // namespace platform
