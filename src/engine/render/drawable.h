#pragma once

#include "engine/core/component.h"

namespace engine {

class Painter;

/// Back to front.
enum class DrawLayer { Sky, Far, Mid, Street, Ground, Shadows, Actors, Effects, Foreground, Overlay };

/// Something that is seen in the world while it is switched on. It is drawn by layer, then by `order`, then by age;
/// among the Actors, before all else, whoever stands lower is in front.
class Drawable : public Component {
public:
    DrawLayer layer = DrawLayer::Actors;
    int order = 0;
    Color color;
    /// The object by whose y it is sorted among the Actors. Without one it goes with the nearest parent that is drawn
    /// among them, and failing that by its own y.
    ObjectRef anchor;
    /// Added to that y: more is further back.
    float depth = 0;
    /// Taken from that y for the sorting alone, so that it is drawn in front of whoever stands this little behind it.
    float precedence = 0;

    void listFields(Fields& fields) override;

    /// Paints in world units.
    virtual void draw(Painter& painter) const = 0;
    float standingY() const;
};

}  // namespace engine
