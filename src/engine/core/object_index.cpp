/*
 * Files objects under a key in maps sorted by age, so the first entry is the oldest. Empty keys
 * are ignored, and an object must be erased under the key it was inserted with.
 */
#include "engine/core/object_index.h"

namespace engine {

void ObjectIndex::insert(Name key, Object& object) {
    if (!key.empty()) objects_[key].emplace(object.age(), &object);
}

void ObjectIndex::erase(Name key, const Object& object) {
    if (!key.empty()) objects_[key].erase(object.age());
}

ObjectRef ObjectIndex::first(Name key) const {
    const auto found = objects_.find(key);
    // A key keeps its inner map after the last object leaves, so finding the key is not enough.
    return found == objects_.end() || found->second.empty() ? nullptr : found->second.begin()->second;
}

std::vector<ObjectRef> ObjectIndex::all(Name key) const {
    std::vector<ObjectRef> objects;
    if (const auto found = objects_.find(key); found != objects_.end()) {
        for (const auto& [age, object] : found->second) objects.emplace_back(object);
    }
    return objects;
}

}  // namespace engine
