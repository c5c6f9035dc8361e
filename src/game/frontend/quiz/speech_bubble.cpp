/*
 * Draws a block of text in a bubble whose tail tip is the object's origin. `show` stores the text
 * and its padded size and restarts the age, which advances each frame; `draw` turns these into a
 * box, a sideways shift and a scale. Body, tail and text share one transform, so they grow
 * together from the tip.
 */
#include "game/frontend/quiz/speech_bubble.h"

#include "engine/render/painter.h"
#include "engine/render/world_text.h"

namespace game {

using engine::Rect;
using engine::Transform;
using engine::Vec2;

namespace {

constexpr float corner = 32;
constexpr float tailLength = 30;
constexpr Vec2 padding{30, 20};
constexpr float popSeconds = 0.12F;

// Cuts the picture into thirds but the box at `corner` from each edge, so only the middle strips
// stretch. The box must measure at least twice `corner` each way, or the inner edges cross.
void drawInNineParts(engine::Painter& painter, engine::Picture picture, const Rect& box, const Transform& place,
                     const engine::Paint& paint) {
    const std::array xs{box.min.x, box.min.x + corner, box.max.x - corner, box.max.x};
    const std::array ys{box.min.y, box.min.y + corner, box.max.y - corner, box.max.y};
    constexpr std::array shares{0.F, 1.F / 3, 2.F / 3, 1.F};
    for (std::size_t x = 0; x < 3; ++x) {
        for (std::size_t y = 0; y < 3; ++y) {
            painter.stretched(picture, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, place, paint,
                              {{shares[x], shares[y]}, {shares[x + 1], shares[y + 1]}});
        }
    }
}

}  // namespace

void SpeechBubble::listFields(engine::Fields& fields) {
    fields("body", body)("tail", tail)("color", color)("left", left)("right", right);
    engine::listTextStyle(fields, style);
}

void SpeechBubble::show(const std::string& text, Vec2 textSize) {
    text_ = text;
    size_ = textSize + padding * 2;
    age_ = 0;
}

void SpeechBubble::draw(engine::Painter& painter, const engine::Look& look) const {
    const float tip = look.transform.origin.x;
    // The left limit is applied last, so it wins when the bubble is wider than its part of the
    // screen. Between 0 and 1280, a bubble 300 wide with its tip at 1200 is centred at 1130, which
    // puts the box 70 to the left of the tip.
    const float middle = std::max(std::min(tip, right - size_.x / 2), left + size_.x / 2);
    const Vec2 centre{middle - tip, tailLength + size_.y / 2};
    const float scale = engine::mix(0.7F, 1.F, std::min(age_ / popSeconds, 1.F));
    const Transform place = look.transform * Transform::of({}, 0, {scale, scale});

    drawInNineParts(painter, body, Rect::around(centre, size_), place, {look.tint});
    painter.stretched(tail, painter.boundsOf(tail), place, {look.tint}, {{0, 0}, {1, 1}});
    painter.text(text_, style, place * Transform::of(centre, 0, {1, 1}), color * look.tint);
}

}  // namespace game
