#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// Lists a style's fields among those of the component that holds it.
void listTextStyle(Fields& fields, TextStyle& style);

/// Words that stand in the world: a sign, a shout, a score. They stay readable on a mirrored object.
class WorldText : public Drawable {
public:
    std::string text;
    TextStyle style;
    /// Meant to be read, as a line or a cue is: it shows whole inside the picture and off the HUD, however near the
    /// edge or far out of view its object stands, and slides back with it. A sign or a hit's word stays in its place.
    bool readable = false;
    /// Who says it, named before the words while he stands out of view, with a mark that points his way. He is the
    /// object's parent.
    std::string speaker;

    WorldText() { layer = DrawLayer::Effects; }

    void listFields(Fields& fields) override;
    void draw(Painter& painter) const override;
};

}  // namespace engine
