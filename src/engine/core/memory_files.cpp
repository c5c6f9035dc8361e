/*
 * Keeps files in a map and asks the optional store beneath for whatever the map lacks. Writes land
 * only in the map, so a written path hides the lower file of that name.
 */
#include "engine/core/memory_files.h"

#include <set>

namespace engine {

bool MemoryFiles::exists(const std::string& path) const {
    return files_.contains(path) || (beneath_ && beneath_->exists(path));
}

std::optional<std::string> MemoryFiles::read(const std::string& path) const {
    if (const auto file = files_.find(path); file != files_.end()) return file->second;
    return beneath_ ? beneath_->read(path) : std::nullopt;
}

bool MemoryFiles::write(const std::string& path, std::string_view bytes) {
    if (readOnly) return false;
    ++writes;
    files_[path] = bytes;
    return true;
}

std::vector<std::string> MemoryFiles::list(const std::string& folder) const {
    // The set lists a path held by both layers once, and sorts the result.
    std::set<std::string> paths;
    if (beneath_) {
        for (std::string& path : beneath_->list(folder)) paths.insert(std::move(path));
    }
    for (const auto& [path, bytes] : files_) {
        // The added slash keeps folder "a" from matching "ab/c".
        if (path.starts_with(folder + "/")) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

std::string MemoryFiles::locate(const std::string& path) const { return beneath_ ? beneath_->locate(path) : path; }

}  // namespace engine
