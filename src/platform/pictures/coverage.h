#pragma once

#include "platform/pictures/pixels.h"

namespace platform {

/// Knows, to within a few pixels, where a picture is clear and where it is solid.
class Coverage {
public:
    enum class Kind { Clear, Mixed, Solid };
    /// Columns or rows of blocks; `end` lies just outside.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    Coverage() = default;
    explicit Coverage(const Pixels& pixels);

    // All that filtering reads between two shares of the width, or of the height from the top.
    Span columns(float one, float other) const { return span(one, other, width_); }
    Span rows(float one, float other) const { return span(one, other, height_); }
    Kind in(Span columns, Span rows) const;

private:
    /// How many blocks above and to the left of a corner have any ink, and how many are solid.
    struct Sum {
        std::uint32_t inked = 0;
        std::uint32_t solid = 0;
    };

    static Span span(float one, float other, int length);

    int width_ = 0;
    int height_ = 0;
    std::size_t cornersPerRow_ = 0;
    std::vector<Sum> sums_;
};

}  // namespace platform
