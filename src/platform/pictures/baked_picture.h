#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "platform/pictures/pixels.h"

namespace platform {

/// A rasterised picture in the form in which the game loads it: without its empty margins, and packed so that it
/// unpacks several times faster than a PNG.
struct BakedPicture {
    static constexpr std::string_view extension = ".picture";

    Pixels pixels;
    engine::Rect kept;  ///< The part of the whole picture that `pixels` holds, in shares from the bottom left.
    bool opaque = false;

    static BakedPicture bake(const Pixels& whole);
    std::string pack() const;
    /// Becomes the packed picture, in the memory that it already has; answers whether the bytes were sound.
    bool unpack(std::string_view bytes);
};

/// Where the build, or the installation, has put the baked pictures.
std::filesystem::path pictureFolder();

}  // namespace platform
