/*
 * Works out the folder for the user's data from the environment, without creating it.
 */
#include "platform/user_folder.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset gives an empty path, which is not absolute, so `userFolder` falls back as it does for
    // a relative one.
    return value ? value : "";
}

}  // namespace

std::filesystem::path userFolder() {
    const std::filesystem::path data = folderFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : folderFromEnvironment("HOME") / ".local/share") / "knuckle-row";
}

}  // namespace platform
