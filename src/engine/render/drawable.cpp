/*
 * Lists the fields that drawables share, and finds the y by which one is sorted among the Actors.
 */
#include "engine/render/drawable.h"

namespace engine {

void Drawable::listFields(Fields& fields) {
    fields("layer", layer,
           {"Sky", "Far", "Mid", "Street", "Ground", "Shadows", "Actors", "Effects", "Foreground", "Overlay"});
    fields("order", order)("color", color)("anchor", anchor)("depth", depth);
    fields("precedence", precedence);
}

float Drawable::standingY() const {
    // A depth of 0.2 and a precedence of 0.5 turn y 4 into 3.7, which is further in front.
    const float offset = depth - precedence;
    if (anchor) return anchor->position().y + offset;
    for (ObjectRef above = object().parent(); above; above = above->parent()) {
        const Ref<Drawable> whole = above->component<Drawable>();
        // Asking the parent in turn brings in its own anchor and offsets, so the parts keep their
        // order around it.
        if (whole && whole->layer == DrawLayer::Actors) return whole->standingY() + offset;
    }
    return object().position().y + offset;
}

}  // namespace engine
