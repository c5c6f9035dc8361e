/*
 * Reads and writes PNG through libpng's simplified interface, with `Pixels` as the buffer on both
 * sides, and swaps two colour channels in place.
 */
#include "platform/pictures/pixels.h"

#include <png.h>

#include <utility>

namespace platform {

void Pixels::swapRedAndBlue() {
    for (Pixel& pixel : data) std::swap(pixel.r, pixel.b);
}

std::optional<Pixels> decodePng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // The format is set between the two calls: the first fills in `image`, the second converts to
    // what is asked for here.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr)) return {};
    return pixels;
}

bool writePng(const Pixels& pixels, const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A stride of 0 stands for rows without gaps, which is how `Pixels` stores them.
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data.data(), 0, nullptr) != 0;
}

}  // namespace platform
