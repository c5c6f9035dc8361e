#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Shows a picture with its pivot at the object.
class Sprite : public Drawable {
public:
    Picture picture;
    bool flipX = false;
    int tiles = 1;  ///< Copies side by side, to the right.
    bool additive = false;

    void listFields(Fields& fields) override;
    void draw(Painter& painter) const override;

    /// What it covers in the world.
    Rect bounds() const { return drawnTransform().bounds(localBounds()); }
    /// What it covers around its pivot, unflipped.
    virtual Rect localBounds() const;
    /// From around its pivot into the world, with the flip.
    Transform drawnTransform() const;
};

}  // namespace engine
