/*
 * Turns requests to paint into draw items at the end of a list that the caller owns. The three
 * ways to make a painter differ in the transform to the screen, the area in sight and the size of
 * a pixel. Pictures, pieces and fills all pass through stretched, which lays the unit square over
 * an area, and then through quad, which applies the screen transform and drops what cannot be
 * seen. Text and video make their own items.
 */
#include "engine/render/painter.h"

#include "engine/data/assets.h"
#include "engine/render/picture_size.h"

namespace engine {
namespace {

/// How far readable text keeps from the edges of the sight, in pixels of the screen.
constexpr float readingMargin = 20;

/// Carries the unit square onto `area`.
Transform covering(const Rect& area) { return Transform::of(area.min, 0, area.size()); }

}  // namespace

Painter Painter::onScreen(Assets& assets, std::vector<DrawItem>& items) { return {assets, items, {}, screenRect, 1}; }

Painter Painter::inWorld(Assets& assets, std::vector<DrawItem>& items, const Rect& view) {
    // The height alone sets the scale: a view 9 units high gives 720 / 9 = 80 pixels a unit. The
    // lower limit avoids dividing by 0.
    const float zoom = screenSize.y / std::max(view.size().y, 0.01F);
    // Puts the centre of the view at the centre of the screen.
    const Transform toScreen = Transform::of(screenRect.centre() - view.centre() * zoom, 0, {zoom, zoom});
    return {assets, items, toScreen, screenRect, 1 / pixelsPerUnit};
}

Painter Painter::recording(Assets& assets, std::vector<DrawItem>& items) {
    // With no screen transform and endless sight, items stay in world units and none is dropped
    // for where it lies. They can be painted later through another painter.
    return {assets, items, {}, {{-infinity, -infinity}, {infinity, infinity}}, 1 / pixelsPerUnit};
}

Rect Painter::boundsOf(Name picture) const {
    // An empty area, which stretched then declines to paint.
    if (picture.empty()) return {};
    const Rect& box = assets_.get<PictureSize>(picture).box;
    return {box.min * pixel_, box.max * pixel_};
}

void Painter::picture(Name picture, const Transform& transform, Paint paint) {
    stretched(picture, boundsOf(picture), transform, paint);
}

void Painter::piece(Name sheet, const Rect& source, Vec2 pivot, const Transform& transform, Paint paint) {
    const Rect whole = boundsOf(sheet);
    // Without a width there are no shares of the sheet to work out.
    if (whole.size().x <= 0) return;
    const Vec2 fromSvg{pixel_, -pixel_};
    // The source has y running down, so its `max.y` becomes the lower edge: 10 to 30 turns into
    // -30 to -10, before scaling.
    const Rect part{Vec2{source.min.x, source.max.y} * fromSvg, Vec2{source.max.x, source.min.y} * fromSvg};
    const Transform shares = covering(whole);
    // Subtracting the pivot puts it at the transform's origin. The shares are taken without it, as
    // they are measured on the whole sheet.
    stretched(sheet, {part.min - pivot * fromSvg, part.max - pivot * fromSvg}, transform, paint,
              {shares.localPoint(part.min), shares.localPoint(part.max)});
}

void Painter::stretched(Name picture, const Rect& area, const Transform& transform, Paint paint, const Rect& source) {
    if (area.size().x == 0 || area.size().y == 0) return;
    quad({picture, source, transform * covering(area), paint});
}

void Painter::fill(const Rect& area, const Transform& transform, Paint paint) { stretched({}, area, transform, paint); }

void Painter::quad(Quad quad) {
    quad.place = toScreen_ * quad.place;
    if (quad.paint.color.a > 0 && quad.place.bounds(unitSquare).overlaps(sight_)) items_.emplace_back(quad);
}

Transform Painter::textPlace(const Transform& transform) const {
    // Text lengths are in pixels, so they are scaled to the painter's units before the given
    // transform applies.
    return toScreen_ * transform * Transform::of({}, 0, {pixel_, pixel_});
}

void Painter::text(std::string_view text, const TextStyle& style, const Transform& transform, Color color) {
    if (text.empty() || color.a <= 0) return;
    const Transform place = textPlace(transform);
    // Only the platform can measure letters, so this is the most room that they could take.
    const float reach = style.size * style.lineSpacing * static_cast<float>(text.size());
    // Ten bytes at size 32 and spacing 1.2 reach 384 pixels to every side, whichever way the text
    // is aligned.
    if (!place.bounds({{-reach, -reach}, {reach, reach}}).overlaps(sight_)) return;
    items_.emplace_back(TextBlock{std::string(text), style, place, color});
}

void Painter::readable(std::string_view text, const TextStyle& style, const Transform& transform, Color color) {
    if (text.empty() || color.a <= 0) return;
    // Text out of sight is kept here, since the fence lets it be moved into view. On the screen
    // the fence runs from (20, 20) to (1260, 700).
    const Rect fence{sight_.min + Vec2{readingMargin, readingMargin}, sight_.max - Vec2{readingMargin, readingMargin}};
    items_.emplace_back(TextBlock{std::string(text), style, textPlace(transform), color, fence});
}

void Painter::video(VideoFrame frame, const Rect& area, const Transform& transform) {
    frame.place = toScreen_ * transform * covering(area);
    if (frame.place.bounds(unitSquare).overlaps(sight_)) items_.emplace_back(frame);
}

void Painter::fadeFrom(std::size_t first, float alpha) {
    if (alpha >= 1 || first == items_.size()) return;
    // `first` is the number of items there were before the part to be faded. With 5 items and a
    // `first` of 3, a Fade of 2 goes in at index 3; the count is taken before the insertion, so it
    // leaves out the Fade itself. Items behind it move up by one, so indexes past `first` no
    // longer hold.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(first), Fade{items_.size() - first, alpha});
}

}  // namespace engine
