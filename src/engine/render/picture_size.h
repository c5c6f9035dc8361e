#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/name.h"

namespace engine {

class Assets;

/// A world unit is this many pixels of a picture.
inline constexpr float pixelsPerUnit = 72;

/// A picture's measures, read from its SVG source: `assets.get<PictureSize>(picture)`.
struct PictureSize {
    /// In pixels around the pivot, y up. It is empty for a missing picture.
    Rect box;

    Rect inUnits() const { return {box.min / pixelsPerUnit, box.max / pixelsPerUnit}; }

    static std::optional<PictureSize> parse(std::string_view svg);
    static PictureSize load(Assets& assets, Name picture);
};

}  // namespace engine
