#include "engine/render/world_text.h"

#include "engine/render/painter.h"

namespace engine {

void listTextStyle(Fields& fields, TextStyle& style) {
    fields("font", style.font, {"Title", "Speech"})("size", style.size);
    fields("outline", style.outline)("outlineColor", style.outlineColor);
    fields("align", style.align, {"Left", "Centre", "Right"});
    fields("verticalAlign", style.verticalAlign, {"Top", "Middle", "Bottom"});
    fields("wrapWidth", style.wrapWidth)("lineSpacing", style.lineSpacing)("slant", style.slant);
    fields("plate", style.plate)("plateColor", style.plateColor)("plateSlant", style.plateSlant);
}

void WorldText::listFields(Fields& fields) {
    fields("text", text);
    Drawable::listFields(fields);
    listTextStyle(fields, style);
}

void WorldText::draw(Painter& painter) const {
    Transform place = object().drawnTransform();
    const bool mirrored = place.xAxis.x * place.yAxis.y < place.xAxis.y * place.yAxis.x;
    if (mirrored) place.xAxis = -place.xAxis;
    painter.text(text, style, place, color);
}

}  // namespace engine
