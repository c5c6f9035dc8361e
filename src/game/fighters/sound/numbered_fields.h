#pragma once

#include <span>

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace game {

/// Lists clips as the fields "<stem>1", "<stem>2" and so on.
inline void listNumbered(engine::Fields& fields, std::string_view stem, std::span<engine::SoundClip> clips) {
    for (std::size_t index = 0; index < clips.size(); ++index) {
        fields(engine::Name(engine::join(stem, index + 1)).text(), clips[index]);
    }
}

}  // namespace game
