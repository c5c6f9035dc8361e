/*
 * Trims a picture to its visible part and turns it into a header with zstd-compressed pixels
 * behind it, and back. Baking finds the margins, copies what lies within and notes where it sat in
 * the whole; packing and unpacking carry the result through a byte string. The header travels as
 * raw memory, so both sides must agree on its layout and byte order.
 */
#include "platform/pictures/baked_picture.h"

#include <zstd.h>

#include <cstring>

#include "platform/disk_files.h"

namespace platform {
namespace {

constexpr int longestSide = 16384;
constexpr int packingLevel = 7;

struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
    engine::Rect kept;
    std::int32_t opaque = 0;
};

/// Pixel bounds; `right` and `bottom` lie just outside.
struct Margins {
    int left, top, right, bottom;
};

/// All that is visible, with one clear pixel round it for the edges to blend into.
Margins visiblePart(const Pixels& pixels) {
    // The bounds start inside out, so the first visible pixel sets all four; `right` stays 0 if
    // there is none.
    Margins seen{pixels.width, pixels.height, 0, 0};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y).a == 0) continue;
            seen = {std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x + 1), y + 1};
        }
    }
    if (seen.right == 0) return {0, 0, 1, 1};
    // Visible columns 3 to 5 of 10 give 3 and 6, widened here to 2 and 7; the picture's own edge
    // is the limit.
    return {std::max(seen.left - 1, 0), std::max(seen.top - 1, 0), std::min(seen.right + 1, pixels.width),
            std::min(seen.bottom + 1, pixels.height)};
}

/// A clear pixel takes the colour of its most solid neighbour; otherwise filtering would draw a dark fringe.
Pixel withoutFringe(const Pixels& pixels, int x, int y) {
    Pixel best = pixels.at(x, y);
    if (best.a != 0) return best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, pixels.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, pixels.width - 1); ++column) {
            // On a tie the first neighbour in reading order wins; among clear ones the pixel keeps
            // its own colour.
            if (pixels.at(column, row).a > best.a) best = pixels.at(column, row);
        }
    }
    return {best.r, best.g, best.b, 0};
}

float share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

BakedPicture BakedPicture::bake(const Pixels& whole) {
    const auto [left, top, right, bottom] = visiblePart(whole);
    // Rows count from the top but shares from the bottom: rows 20 to 60 of 100 become 0.4 to 0.8.
    BakedPicture baked{.pixels = Pixels(right - left, bottom - top),
                       .kept = {{share(left, whole.width), 1 - share(bottom, whole.height)},
                                {share(right, whole.width), 1 - share(top, whole.height)}}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) baked.pixels.at(x - left, y - top) = withoutFringe(whole, x, y);
    }
    // Wherever a margin was cut a clear pixel remains, so an opaque picture has lost nothing.
    baked.opaque = std::ranges::all_of(baked.pixels.data, [](Pixel pixel) { return pixel.a == 255; });
    return baked;
}

std::string BakedPicture::pack() const {
    const Header header{pixels.width, pixels.height, kept, opaque ? 1 : 0};
    std::string bytes(sizeof header + ZSTD_compressBound(pixels.byteCount()), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::size_t packed = ZSTD_compress(bytes.data() + sizeof header, bytes.size() - sizeof header,
                                             pixels.data.data(), pixels.byteCount(), packingLevel);
    // An empty string means that compression failed.
    bytes.resize(ZSTD_isError(packed) ? 0 : sizeof header + packed);
    return bytes;
}

bool BakedPicture::unpack(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // This keeps the product below within an int: 16384 * 16384 is 2^28, or 1 GiB at four bytes a
    // pixel.
    if (std::min(header.width, header.height) < 1 || std::max(header.width, header.height) > longestSide) return false;
    const auto size = static_cast<std::size_t>(header.width * header.height) * sizeof(Pixel);
    // For an unknown size or a bad frame zstd answers with huge values, which fail this test too.
    if (ZSTD_getFrameContentSize(bytes.data(), bytes.size()) != size) return false;

    // From here on the old picture is overwritten, so after a false answer the pixels are not to
    // be used.
    pixels.resize(header.width, header.height);
    kept = header.kept;
    opaque = header.opaque != 0;
    return ZSTD_decompress(pixels.data.data(), size, bytes.data(), bytes.size()) == size;
}

std::filesystem::path pictureFolder() { return assetFolder().parent_path() / "pictures"; }

}  // namespace platform
