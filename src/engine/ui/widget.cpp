/*
 * Finds out whether an object is hidden, by asking the widgets on it and then those on each object
 * above it.
 */
#include "engine/ui/widget.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

bool ShownFor::veils() const {
    const Device device = world().input().devices().lastUsed();
    // Whatever is neither touch nor pad counts as the keyboard.
    return isEnabled() && !(device == Device::Touch ? touch : device == Device::Pad ? pad : keyboard);
}

bool isVeiled(const Object& object) {
    bool veiled = false;
    object.each<Widget>([&](const Widget& widget) { veiled = veiled || widget.veils(); });
    return veiled || (object.parent() && isVeiled(*object.parent()));
}

}  // namespace engine
