/*
 * Draws pictures, boxes, text and video with the transform and tint that the `restyle` calls have
 * gathered in the `Look`. An image puts down its rim first and its box or picture over it.
 */
#include "engine/ui/graphics.h"

#include "engine/render/painter.h"
#include "engine/render/world_text.h"
#include "engine/video/video_player.h"

namespace engine {

void Image::listFields(Fields& fields) {
    fields("picture", picture)("size", size)("pivot", pivot)("color", color)("slant", slant);
    fields("outline", outline)("outlineColor", outlineColor)("share", share)("additive", additive);
}

void Image::draw(Painter& painter, const Look& look) const {
    // The second axis carries the lean: with a slant of 0.5, a point 10 up moves 5 to the right.
    const Transform leaning = look.transform * Transform{{1, 0}, {slant, 1}, {}};
    Rect box = size == Vec2{} && picture ? painter.boundsOf(picture) : Rect{-size * pivot, size - size * pivot};
    if (outline > 0) {
        const Vec2 rim{outline, outline};
        painter.fill({box.min - rim, box.max + rim}, leaning,
                     {outlineColor.withAlpha(outlineColor.a * color.a) * look.tint});
    }
    if (share <= 0) return;
    // Box and picture are cut by the same share, so the picture is cropped and not squeezed: at
    // 0.25, a box 200 wide keeps its left 50 and shows the left quarter of the picture.
    box.max.x = mix(box.min.x, box.max.x, std::min(share, 1.F));
    const Paint paint{color * look.tint, additive};
    if (!picture) return painter.fill(box, leaning, paint);
    const bool isMissing = painter.boundsOf(picture).size().x <= 0;
    if (!isMissing) painter.stretched(picture, box, leaning, paint, {{0, 0}, {std::min(share, 1.F), 1}});
}

void Text::listFields(Fields& fields) {
    fields("text", text)("color", color);
    listTextStyle(fields, style);
}

void Text::draw(Painter& painter, const Look& look) const {
    painter.text(text, style, look.transform, color * look.tint);
}

void VideoImage::listFields(Fields& fields) { fields("player", player)("size", size); }

void VideoImage::draw(Painter& painter, const Look& look) const {
    if (player) player->drawIn(painter, Rect::around({}, size), look.transform);
}

}  // namespace engine
