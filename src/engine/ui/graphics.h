#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace engine {

class VideoPlayer;

/// A picture, or without one a plain box.
class Image : public Widget {
public:
    Picture picture;
    /// With a size it is stretched over a box around `pivot`; without, a picture has its own size and pivot.
    Vec2 size;
    Vec2 pivot{0.5F, 0.5F};  ///< In shares of the size, from the bottom left corner.
    Color color;
    float slant = 0;    ///< How far it leans right for each pixel of height.
    float outline = 0;  ///< A rim around the box.
    Color outlineColor = TextStyle().outlineColor;
    float share = 1;  ///< How much of its width shows, from the left.
    bool additive = false;

    void listFields(Fields& fields) override;
    void draw(Painter& painter, const Look& look) const override;
};

class Text : public Widget {
public:
    std::string text;
    TextStyle style;
    Color color;

    void listFields(Fields& fields) override;
    void draw(Painter& painter, const Look& look) const override;
};

/// Shows a video player's picture in a box around its object.
class VideoImage : public Widget {
public:
    Ref<VideoPlayer> player;
    Vec2 size;

    void listFields(Fields& fields) override;
    void draw(Painter& painter, const Look& look) const override;
};

}  // namespace engine
