#pragma once

#include "engine/storage/store.h"

namespace engine {

/// Settings and progress: whole and real numbers by key. A key that holds the other kind reads as the fallback.
class Preferences final : public Store {
public:
    Preferences(Files& files, Log& log) : Store(files, log, "preferences.json") {}

    int getInt(std::string_view key, int fallback = 0) const { return valueOr(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return valueOr(key, fallback); }
    void setInt(std::string_view key, int value) { put(key, value); }
    void setFloat(std::string_view key, float value) { put(key, value); }
};

}  // namespace engine
