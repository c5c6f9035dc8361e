#pragma once

#include "platform/sound/sound_stream.h"

namespace platform {

/// The sound of an mp4 file. That of a silent or damaged one ends at once.
std::unique_ptr<SoundStream> openSoundtrack(const std::string& file);

}  // namespace platform
