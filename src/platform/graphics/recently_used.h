#pragma once

#include <cstdint>
#include <unordered_map>

namespace platform {

/// A cache that knows in which frame each entry was last asked for.
template <class Key, class Value>
class RecentlyUsed {
public:
    /// The reference stays good until the next `endFrame`.
    template <class Make>
    Value& get(const Key& key, const Make& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
        found->second.lastUse = frame_;
        return found->second.value;
    }

    /// Counts as a use, if the entry is there; answers whether it is.
    bool touch(const Key& key) {
        const auto found = entries_.find(key);
        if (found != entries_.end()) found->second.lastUse = frame_;
        return found != entries_.end();
    }

    /// Drops what has now gone unused for more than `patience` frames.
    void endFrame(std::uint64_t patience) {
        std::erase_if(entries_, [&](const auto& entry) { return frame_ - entry.second.lastUse > patience; });
        ++frame_;
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUse = 0;
    };

    std::unordered_map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
