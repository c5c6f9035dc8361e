#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Files;
class Log;

/// The same words for every file, so that a full or read-only folder gives one warning in all.
std::string unwritableFolder(const Files& files);

/// Values by key that live in memory and follow to a file in the user's folder soon after a change. A damaged or
/// unwritable file gives one warning, and the game goes on.
class Store {
public:
    bool hasKey(std::string_view key) const { return values_.contains(key); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes the file now, if anything has changed.
    void save();
    /// Saves changes that have waited long enough.
    void update(float realSeconds);

protected:
    using Value = std::variant<bool, int, float>;

    Store(Files& files, Log& log, std::string path);

    void put(std::string_view key, Value value);
    template <class T>
    T valueOr(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

private:
    void load();

    Files& files_;
    Log& log_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    float waited_ = 0;
};

}  // namespace engine
