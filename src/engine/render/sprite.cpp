/*
 * Draws a picture as a row of copies and measures the area that the row covers. Both start from
 * the picture's own box and rely on `drawnTransform` for the flip.
 */
#include "engine/render/sprite.h"

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/render/painter.h"
#include "engine/render/picture_size.h"

namespace engine {
namespace {

constexpr int mostTiles = 1000;

}  // namespace

void Sprite::listFields(Fields& fields) {
    fields("picture", picture);
    Drawable::listFields(fields);
    fields("flipX", flipX)("tiles", tiles)("additive", additive);
}

void Sprite::draw(Painter& painter) const {
    const Rect area = painter.boundsOf(picture);
    Transform place = drawnTransform();
    // The place is already flipped, so a negative width here makes the row still run to the
    // object's right.
    const Vec2 stride = place.direction({flipX ? -area.size().x : area.size().x, 0});
    for (int tile = 0; tile < std::min(tiles, mostTiles); ++tile, place.origin += stride) {
        painter.stretched(picture, area, place, {color, additive});
    }
}

Rect Sprite::localBounds() const {
    if (!picture) return {};
    Rect area = world().assets().get<PictureSize>(picture).inUnits();
    const float further = area.size().x * static_cast<float>(std::max(tiles, 1) - 1);
    (flipX ? area.min.x : area.max.x) += flipX ? -further : further;
    return area;
}

Transform Sprite::drawnTransform() const {
    Transform place = object().drawnTransform();
    if (flipX) place.xAxis = -place.xAxis;
    return place;
}

}  // namespace engine
