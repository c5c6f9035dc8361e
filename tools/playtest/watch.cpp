/*
 * Reads one value out of the world by its path and prints it with the time when its text differs
 * from the last look's. What cannot be found gives a text in brackets, so a vanishing object shows
 * up as a change too.
 */
#include "playtest/watch.h"

#include <cstdio>

#include "engine/core/registry.h"
#include "engine/data/inspect.h"
#include "engine/data/references.h"

namespace playtest {

using namespace engine;

void Watch::look(const World& world, float seconds) {
    const std::string value = read(world);
    if (std::exchange(last_, value) != value) std::printf("%7.3f %s = %s\n", seconds, subject_.c_str(), value.c_str());
}

std::string Watch::read(const World& world) const {
    const std::size_t dot = subject_.rfind('.');
    const std::string owner = subject_.substr(0, dot);
    const std::string field = subject_.substr(dot + 1);
    const bool ofObject = field == "at" || field == "active";
    // Splits at the last slash: A/B/C.f is field f of component C on A/B, while A/B.at keeps its
    // whole path.
    const std::size_t slash = ofObject ? std::string::npos : owner.rfind('/');

    const ObjectRef object = findInScene(world, owner.substr(0, slash));
    if (!object) return "(no such object)";
    if (ofObject) {
        return field == "at" ? join("[", object->position().x, ", ", object->position().y, "]")
                             : join(object->isActive());
    }
    for (const auto& component : object->components()) {
        if (component->type().name.text() != owner.substr(slash + 1)) continue;
        return fieldText(*component, field).value_or("(no such field)");
    }
    return "(no such component)";
}

}  // namespace playtest
