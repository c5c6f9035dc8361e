/*
 * Draws words at their object's place, either as a plain part of the world or, when `readable` is
 * set, through the painter's call that keeps them on the screen. In the second case a speaker out
 * of sight has his name put before the words.
 */
#include "engine/render/world_text.h"

#include "engine/core/log.h"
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
    fields("text", text)("readable", readable)("speaker", speaker);
    Drawable::listFields(fields);
    listTextStyle(fields, style);
}

void WorldText::draw(Painter& painter) const {
    Transform place = object().drawnTransform();
    // A negative determinant means a mirrored place. With axes (-1, 0) and (0, 1) it is -1, and x
    // is turned back; a half turn, (-1, 0) and (0, -1), gives 1 and stays.
    const bool mirrored = place.xAxis.x * place.yAxis.y < place.xAxis.y * place.yAxis.x;
    if (mirrored) place.xAxis = -place.xAxis;
    if (!readable) return painter.text(text, style, place, color);
    const ObjectRef parent = object().parent();
    // Sight is judged by the parent's origin, as the words may hang well away from the speaker.
    const Vec2 feet = (parent ? *parent : object()).drawnTransform().origin;
    if (speaker.empty() || painter.sees(feet)) return painter.readable(text, style, place, color);
    // Out of view he is named, and the mark sits at the end nearer to him.
    const std::string named =
        painter.isLeftOfSight(feet) ? join("« ", speaker, ": ", text) : join(speaker, ": ", text, " »");
    painter.readable(named, style, place, color);
}

}  // namespace engine
