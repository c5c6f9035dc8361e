#pragma once

#include <filesystem>

namespace platform {

/// Where the user's saves live: knuckle-row in $XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path userFolder();

}  // namespace platform
