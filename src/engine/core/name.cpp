/*
 * Stores each run-time text once per hash, under a lock; map nodes never move and none is erased,
 * so the views stay valid.
 */
#include "engine/core/name.h"

#include <mutex>
#include <unordered_map>

namespace engine {

Name::Name(std::string_view text) : hash_(hashText(text)) {
    static std::mutex guard;
    static std::unordered_map<std::uint64_t, std::string> texts;
    const std::scoped_lock lock(guard);
    text_ = texts.try_emplace(hash_, text).first->second;
}

}  // namespace engine
