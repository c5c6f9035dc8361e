#pragma once

#include <optional>

#include "engine/core/name.h"

namespace engine {

class Assets;

/// How long an mp4 file plays, read from its header without decoding: `assets.get<VideoLength>(file)`.
struct VideoLength {
    float seconds = 0;  ///< 0 for a missing or damaged file.

    static std::optional<float> parse(std::string_view mp4);
    static VideoLength load(Assets& assets, Name file);
};

/// The one warning that a video gives when it cannot be played.
std::string unplayableVideo(Name file);

}  // namespace engine
