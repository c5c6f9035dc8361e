/*
 * Holds a picture as one block of four-byte pixels that C libraries can read and fill directly.
 * Size and storage change together in `resize`, and every access by position goes through `index`,
 * which checks no bounds.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Rows from the top down, four bytes a pixel, alpha not multiplied in.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> data;

    Pixels() = default;
    Pixels(int columns, int rows) { resize(columns, rows); }

    void resize(int columns, int rows) {
        width = columns;
        height = rows;
        // `index` uses `width`, so that must be set first. Old pixels are not cleared, and a new
        // width shifts them to other places.
        data.resize(index(0, rows));
    }
    Pixel& at(int x, int y) { return data[index(x, y)]; }
    const Pixel& at(int x, int y) const { return data[index(x, y)]; }
    // `y` is widened before the product, so that it cannot overflow an int.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(std::ptrdiff_t{y} * width + x); }
    void swapRedAndBlue();
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }
    std::size_t byteCount() const { return data.size() * sizeof(Pixel); }
};

std::optional<Pixels> decodePng(std::string_view png);
/// Answers whether it worked.
bool writePng(const Pixels& pixels, const std::string& file);

}  // namespace platform
