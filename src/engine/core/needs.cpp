/*
 * Checks what a component requires and reports each unmet need at the origin of its object. The
 * checks all end in `that`, which returns the same object so that they can be chained.
 */
#include "engine/core/needs.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace engine {

const Object& Needs::object() const { return asker_.object(); }

template <class Test>
bool Needs::inScene(const Test& test) const {
    // Starting from true for an empty scene keeps a lone template from being reported for objects
    // that only a scene can supply.
    bool found = scene_.empty();
    // The walk goes on after a match, but `found ||` then skips the test.
    for (Object* top : scene_) top->walk([&](const Object& some) { found = found || test(some); });
    return found;
}

Needs& Needs::that(bool holds, const std::string& what) {
    if (!holds) {
        asker_.world().assets().report(object().origin,
                                       join(asker_.type().name, " of \"", object().name(), "\" needs ", what));
    }
    return *this;
}

Needs& Needs::child(Name name) {
    return that(static_cast<bool>(object().child(name)), join("a child named \"", name, "\""));
}

Needs& Needs::tagged(Name tag) {
    return that(inScene([&](const Object& some) { return some.hasTag(tag); }), join("an object tagged \"", tag, "\""));
}

Needs& Needs::named(Name name) {
    return that(inScene([&](const Object& some) { return some.name() == name; }),
                join("an object named \"", name, "\""));
}

Needs& Needs::filled(bool isSet, std::string_view field) {
    return that(isSet || scene_.empty(), join("its field ", field, " set"));
}

}  // namespace engine
