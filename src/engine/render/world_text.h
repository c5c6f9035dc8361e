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

    WorldText() { layer = DrawLayer::Effects; }

    void listFields(Fields& fields) override;
    void draw(Painter& painter) const override;
};

}  // namespace engine
