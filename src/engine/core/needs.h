#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {

/// What a component needs of its object and its scene. `playtest check` asks every component in the data, before
/// anything has been created or started, and reports what is missing with file and line.
class Needs {
public:
    /// `scene` holds the top objects of the scene and those kept from the menu; it is empty for a lone template.
    Needs(const Component& asker, const std::vector<Object*>& scene) : asker_(asker), scene_(scene) {}

    /// Reports `what` as needed unless `holds`.
    Needs& that(bool holds, const std::string& what);
    Needs& child(Name name);
    /// An object somewhere in the scene, hidden or not.
    Needs& tagged(Name tag);
    Needs& named(Name name);
    template <class Class>
    Needs& sibling(std::string_view className) {
        return that(static_cast<bool>(object().component<Class>()), "a " + std::string(className) + " beside it");
    }
    /// A field that a scene has to fill in; a lone template may leave it open.
    Needs& filled(bool isSet, std::string_view field);

private:
    const Object& object() const;
    template <class Test>
    bool inScene(const Test& test) const;

    const Component& asker_;
    const std::vector<Object*>& scene_;
};

}  // namespace engine
