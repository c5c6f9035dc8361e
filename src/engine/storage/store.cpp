/*
 * Keeps small values in a map and mirrors them in a JSON file. The constructor loads the file;
 * later changes only touch the map and set `changed_`. `update` must be called regularly for them
 * to reach the disk, or `save` directly.
 */
#include "engine/storage/store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/json_numbers.h"

namespace engine {
namespace {

/// Gathers a dragged slider's changes into few writes.
constexpr float saveDelay = 0.5F;

}  // namespace

std::string unwritableFolder(const Files& files) {
    return join("cannot write to the folder ", files.locate(""),
                "; progress and settings last only until the game is closed");
}

Store::Store(Files& files, Log& log, std::string path) : files_(files), log_(log), path_(std::move(path)) { load(); }

// The erasing stands first, since `||` would skip it when a change is already waiting.
void Store::deleteKey(std::string_view key) { changed_ = values_.erase(std::string(key)) > 0 || changed_; }

void Store::deleteAll() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

void Store::put(std::string_view key, Value value) {
    // JSON cannot hold infinity or NaN; the key keeps its former value.
    if (const float* real = std::get_if<float>(&value); real && !std::isfinite(*real)) return;
    const auto found = values_.find(key);
    // The kind counts too: an int 1 over a float 1 is a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), value);
    changed_ = true;
}

void Store::update(float realSeconds) {
    if (!changed_) return;
    // Counts from the first unsaved change and does not restart with later ones: at a quarter
    // second a frame, the second update writes.
    waited_ += realSeconds;
    if (waited_ >= saveDelay) save();
}

void Store::save() {
    if (!changed_) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    // Reset even if the write fails, so that `update` tries again after a full delay and not on
    // every frame.
    waited_ = 0;
    changed_ = !files_.write(path_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    if (changed_) log_.warn(unwritableFolder(files_));
}

void Store::load() {
    if (!files_.exists(path_)) return;
    const auto json = nlohmann::json::parse(files_.read(path_).value_or(""), nullptr, false);
    std::size_t understood = 0;
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (value.is_boolean()) {
                values_[key] = value.get<bool>();
            } else if (fitsInt(value)) {
                values_[key] = value.get<int>();
            } else if (fitsFloat(value)) {
                values_[key] = value.get<float>();
            }
        }
        // The map was empty before, so a smaller count than the file's means that some entries
        // were of no usable kind.
        understood = values_.size();
    }
    if (!json.is_object() || understood != json.size()) {
        log_.warn(join(files_.locate(path_), " is damaged; what cannot be read starts afresh"));
    }
}

}  // namespace engine
