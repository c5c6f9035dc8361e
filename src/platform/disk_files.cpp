/*
 * Stores files below one root folder, and finds the folder of the game's assets. Every path goes
 * through locate before it reaches the disk, which keeps it under the root. A write fills a
 * temporary file beside the target, syncs it and renames it over the target, so a reader finds
 * either the old bytes or the new ones, whole.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

bool writeAndSync(const std::string& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        // A write may take only some of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // The bytes must be on the disk before write renames the file, or a crash could leave the new
    // name on an incomplete file.
    const bool whole = bytes.empty() && ::fsync(descriptor) == 0;
    // Closing comes first in the condition, so that the descriptor is released even when the
    // writing failed.
    return ::close(descriptor) == 0 && whole;
}

}  // namespace

// For example "../a/../b.txt" becomes "/b.txt" and then root_/b.txt. The leading slash has to go,
// because joining an absolute path would replace the root.
std::string DiskFiles::locate(const std::string& path) const {
    // Normalising from a root drops every ".." that would climb above it.
    return root_ / (fs::path("/") / path).lexically_normal().relative_path();
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(locate(path), error);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    if (!exists(path)) return std::nullopt;
    const std::ifstream file(locate(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
    const fs::path file = locate(path);
    const std::string temporary = file.string() + ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (writeAndSync(temporary, bytes) && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    // Clears away what a failed attempt left; the target still has its old content.
    fs::remove(temporary, error);
    return false;
}

std::vector<std::string> DiskFiles::list(const std::string& folder) const {
    std::vector<std::string> paths;
    const fs::path top = locate(folder);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, error)) {
        // Each path begins with the folder as it was asked for, so it can be handed straight back
        // to read.
        if (entry.is_regular_file(error)) paths.push_back(folder / entry.path().lexically_relative(top));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

fs::path assetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path beside = programFolder / "assets";
    return fs::exists(beside, error) ? beside : programFolder.parent_path() / "share/knuckle-row/assets";
}

}  // namespace platform
