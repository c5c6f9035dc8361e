#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/name.h"

namespace engine {

/// Screen space, whatever the window's size: (0, 0) is the bottom left corner and y runs up, as in the world.
inline constexpr Vec2 screenSize{1280, 720};
inline constexpr Rect screenRect{{0, 0}, screenSize};
inline constexpr Rect unitSquare{{0, 0}, {1, 1}};

/// How something is laid over what lies behind it.
struct Paint {
    Color color;
    bool additive = false;
};

/// A part of a picture, or without a picture a plain fill.
struct Quad {
    Name picture;
    Rect source = unitSquare;  ///< In shares of the picture, from its bottom left corner.
    Transform place;           ///< Carries the unit square onto the screen.
    Paint paint;
};

enum class Font { Title, Speech };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in pixels. The alignments say which point of the text lies at its origin; top and bottom are the
/// first line's capitals and the last line's baseline.
struct TextStyle {
    Font font = Font::Title;
    float size = 32;
    float outline = 0;
    Color outlineColor = Color::bytes(0x1b, 0x12, 0x26);
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float wrapWidth = 0;  ///< With 0, lines break only at '\n'.
    float lineSpacing = 1.2F;
    float slant = 0;  ///< How far the letters lean right for each pixel of height.
    /// A panel behind the lines that reaches this far past their capitals, baseline and outline; 0 shows none. It
    /// keeps a label readable over whatever lies behind it.
    float plate = 0;
    Color plateColor = Color::bytes(0x1b, 0x12, 0x26);
    float plateSlant = 0;  ///< How far the panel leans right for each pixel of height.
};

struct TextBlock {
    std::string text;
    TextStyle style;
    Transform place;
    Color color;  ///< Of the letters; its alpha fades the outline too.
    /// Text that is meant to be read: the screen moves it as little as it takes to show it whole inside this, and off
    /// what the UI shows. Empty for text that stays where it is placed.
    Rect fence;
};

/// What a video file shows at a moment.
struct VideoFrame {
    Name file;
    std::uint64_t showing = 0;  ///< The same for all frames from one start of the video.
    float time = 0;
    Transform place;  ///< Carries the unit square onto the screen.
    Color color;
};

/// Fades the `count` items after it as one picture, so that they do not show through each other.
struct Fade {
    std::size_t count = 0;
    float alpha = 1;
};

using DrawItem = std::variant<Quad, TextBlock, VideoFrame, Fade>;

/// One frame as plain data: in screen space, back to front, with nothing that lies off the screen.
struct DrawList {
    Color background{0, 0, 0, 1};
    std::vector<DrawItem> scene;
    float chromaticAberration = 0;  ///< From 0 to 1. It splits the scene's colours and leaves the UI alone.
    std::vector<DrawItem> ui;
};

}  // namespace engine
