#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Assets;

/// Adds to a draw list what lies in sight. Its user works in world units or in screen pixels, and each `transform`
/// leads into that space. A picture or text drawn with no scale has its natural size in either.
class Painter {
public:
    static Painter onScreen(Assets& assets, std::vector<DrawItem>& items);
    /// `view` is the part of the world that fills the screen.
    static Painter inWorld(Assets& assets, std::vector<DrawItem>& items, const Rect& view);
    /// Keeps everything, in world units, to be drawn later with `quad`.
    static Painter recording(Assets& assets, std::vector<DrawItem>& items);

    /// A whole picture, its pivot at the transform's origin.
    void picture(Name picture, const Transform& transform, Paint paint = {});
    /// A piece of a sheet. `source` and `pivot` are in the SVG's own coordinates, whose y runs down.
    void piece(Name sheet, const Rect& source, Vec2 pivot, const Transform& transform, Paint paint = {});
    /// A picture stretched over `area`; `source` picks a part of it, in shares from its bottom left corner.
    void stretched(Name picture, const Rect& area, const Transform& transform, Paint paint = {},
                   const Rect& source = unitSquare);
    void fill(const Rect& area, const Transform& transform, Paint paint);
    void quad(Quad quad);
    void text(std::string_view text, const TextStyle& style, const Transform& transform, Color color = white);
    /// Text that is meant to be read, which the screen shows whole, inside the sight and off the UI, wherever it is
    /// placed.
    void readable(std::string_view text, const TextStyle& style, const Transform& transform, Color color = white);
    /// Whether a point, in this painter's units, lies in sight.
    bool sees(Vec2 point) const { return sight_.contains(toScreen_.point(point)); }
    /// Whether a point that lies out of sight lies to the left of it.
    bool isLeftOfSight(Vec2 point) const { return toScreen_.point(point).x < sight_.centre().x; }
    /// The frame's own `place` is ignored.
    void video(VideoFrame frame, const Rect& area, const Transform& transform);

    /// Fades all that `draw()` paints as one picture. Fades do not nest.
    template <class Draw>
    void faded(float alpha, const Draw& draw) {
        if (alpha <= 0) return;
        const std::size_t first = items_.size();
        draw();
        fadeFrom(first, alpha);
    }

    /// A picture's natural place around its pivot, in this painter's units.
    Rect boundsOf(Name picture) const;

private:
    Painter(Assets& assets, std::vector<DrawItem>& items, const Transform& toScreen, const Rect& sight, float pixel)
        : assets_(assets), items_(items), toScreen_(toScreen), sight_(sight), pixel_(pixel) {}

    void fadeFrom(std::size_t first, float alpha);
    Transform textPlace(const Transform& transform) const;

    Assets& assets_;
    std::vector<DrawItem>& items_;
    Transform toScreen_;
    Rect sight_;
    float pixel_;  ///< The length of a picture's pixel.
};

}  // namespace engine
