#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

/// Active objects by tag or by name, the oldest first.
class ObjectIndex {
public:
    void insert(Name key, Object& object);
    void erase(Name key, const Object& object);
    ObjectRef first(Name key) const;
    std::vector<ObjectRef> all(Name key) const;

private:
    std::unordered_map<Name, std::map<std::uint64_t, Object*>> objects_;
};

}  // namespace engine
