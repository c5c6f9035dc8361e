#pragma once

#include "engine/storage/store.h"

namespace engine {

/// Flags by key, in a file of their own: what the player has unlocked.
class BoolStore final : public Store {
public:
    BoolStore(Files& files, Log& log) : Store(files, log, "flags.json") {}

    bool get(std::string_view key, bool fallback = false) const { return valueOr(key, fallback); }
    void set(std::string_view key, bool value) { put(key, value); }
};

}  // namespace engine
