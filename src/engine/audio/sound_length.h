#pragma once

#include <optional>

#include "engine/core/name.h"

namespace engine {

class Assets;

/// How long a clip plays, read from its Ogg pages without decoding: `assets.get<SoundLength>(clip)`.
struct SoundLength {
    float seconds = 0;  ///< 0 for a missing or damaged clip.
    Name file;

    static std::optional<float> parse(std::string_view ogg);
    static SoundLength load(Assets& assets, Name clip);
};

}  // namespace engine
