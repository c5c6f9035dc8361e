/*
 * Renders text into textures line by line and adds them to a batch as tinted quads. Drawing and
 * measuring share one layout step, which turns the style into whole texture pixels and takes the
 * paragraph from a cache or renders it; that is why a measured box agrees with what is drawn.
 * Lengths stay in texture pixels, with y pointing up, until the layout's transform scales them
 * back. A layout points into the paragraph cache, so it must be used up before the cache is
 * trimmed or cleared.
 */
#include "platform/graphics/lettering.h"

#include <sstream>

#include "platform/graphics/driver.h"

namespace platform {
namespace {

using engine::join;
using engine::Transform;
using engine::Vec2;

// Fonts are kept longer than text, because changing text of the same size needs the same open font
// again.
constexpr std::uint64_t framesTextIsKept = 30;
constexpr std::uint64_t framesFontIsKept = 600;
constexpr float largestLetters = 400;

const char* fileOf(engine::Font font) {
    return font == engine::Font::Speech ? "fonts/ComicNeue-Bold.otf" : "fonts/LeagueSpartan-Bold.otf";
}

/// Rounds up in half octaves, so that text that grows or pulses is rendered a few times and not in every frame.
float steppedScale(const Transform& place) {
    // The floor keeps the logarithm below away from zero when a block has shrunk to nothing.
    const float scale = std::max({place.xAxis.length(), place.yAxis.length(), 0.25F});
    // Steps are a factor of about 1.41 apart: a scale of 1.2 is rendered at 1.41. Taking off 0.05
    // lets a scale up to about 1.7 percent above a step stay on it, so 1.01 still gives 1.
    return std::exp2(std::ceil(std::log2(scale) * 2 - 0.05F) / 2);
}

// Negative lengths and NaN both fail the comparison and give 0; the cap keeps the conversion to
// int in range.
int wholePixels(float length) { return length > 0 ? static_cast<int>(std::lround(std::min(length, 8192.F))) : 0; }

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

// Fills each line with as many words as fit. In "one two three", where "one two" fits and the
// whole does not, the break falls after "two". A width of 0 turns wrapping off, and newlines in
// the text break lines in either case.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> lines;
    std::istringstream rows(text);
    for (std::string row; std::getline(rows, row);) {
        // The last space at which the row may be broken. The first one is taken without measuring,
        // so a word wider than the limit gets a line of its own and the loop still moves on.
        std::size_t fits = row.find(' ');
        while (wrapWidth > 0 && fits != std::string::npos) {
            // At the last word this is npos, and substr then measures the whole row.
            const std::size_t next = row.find(' ', fits + 1);
            if (widthOf(font, row.substr(0, next)) > wrapWidth) {
                lines.push_back(row.substr(0, fits));
                row.erase(0, fits + 1);
                fits = row.find(' ');
            } else {
                fits = next;
            }
        }
        lines.push_back(row);
    }
    return lines;
}

/// Left and top are 0, centre and middle a half, right and bottom 1.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

void drawFromTopLeft(SDL_Texture* texture, Vec2 corner, const Transform& place, engine::Color color, QuadBatch& batch) {
    int width = 0;
    int height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // The unit quad grows upward from its lower left corner, so the texture's height is taken off
    // the top left one.
    batch.add(texture, SDL_BLENDMODE_BLEND, place * Transform::of(corner - Vec2{0, size.y}, 0, size), color);
}

}  // namespace

Lettering::Lettering(SDL_Renderer* renderer, const engine::Files& assets, engine::Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {
    TTF_Init();
}

Lettering::~Lettering() {
    // Fonts have to be closed while SDL_ttf still runs; left to the member's own destructor, they
    // would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

Lettering::Layout Lettering::layOut(const engine::TextBlock& block, float zoom) {
    const engine::TextStyle& style = block.style;
    const int size = wholePixels(std::clamp(style.size * zoom * steppedScale(block.place), 4.F, largestLetters));
    // Taken from the rounded and clamped size, so that the scaling by 1 / density in place undoes
    // exactly what was rendered. A style size of 20 at zoom 1.5 and scale 1 gives 30 pixels and a
    // density of 1.5.
    const float density = static_cast<float>(size) / style.size;
    const Cut cut{style.font, size, std::min(wholePixels(style.outline * density), size),
                  wholePixels(style.wrapWidth * density)};
    // Holds all that changes the textures. Colour, alignment, slant and line spacing are applied
    // later, so they can change from frame to frame without new rendering.
    const std::string key = join(cut.font, " ", cut.size, " ", cut.outline, " ", cut.wrapWidth, " ", block.text);
    const Paragraph& paragraph = paragraphs_.get(key, [&] { return render(block.text, cut); });

    const float lineStep = std::round(static_cast<float>(size) * style.lineSpacing);
    const auto capHeight = static_cast<float>(paragraph.capHeight);
    const float height = capHeight + lineStep * (static_cast<float>(paragraph.lines.size()) - 1);
    // The first baseline is measured upward from the block's origin. With capitals of 20, a line
    // step of 36 and two lines, the height is 56, and the baseline lies at -20 for top, 8 for
    // middle and 36 for bottom, where the last line then stands on the origin.
    return {&paragraph,
            cut.outline,
            density,
            lineStep,
            height,
            std::round(height * shareOf(style.verticalAlign)) - capHeight,
            block.place * Transform::of({}, 0, {1 / density, 1 / density})};
}

engine::Rect Lettering::Layout::plate(const engine::TextStyle& style) const {
    float left = 0;
    float right = 0;
    for (const Line& line : paragraph->lines) {
        const float start = -std::round(static_cast<float>(line.width) * shareOf(style.align));
        left = std::min(left, start);
        right = std::max(right, start + static_cast<float>(line.width));
    }
    const float reach = static_cast<float>(outline) + style.plate * density;
    const float top = firstBaseline + static_cast<float>(paragraph->capHeight) + reach;
    return {{left - reach, top - height - 2 * reach}, {right + reach, top}};
}

engine::Rect Lettering::box(const engine::TextBlock& block, float zoom) {
    // Written as a negation so that NaN is turned away too; layOut divides by the size.
    if (!(block.style.size >= 1)) return {};
    const Layout layout = layOut(block, zoom);
    engine::Rect box = layout.plate(block.style);
    // The descent is negative, so this lowers the bottom edge to take in tails such as that of a
    // "g".
    box.min.y += static_cast<float>(layout.paragraph->descent);
    // Slanted letters lean past it by up to half its height at either side.
    const float lean = std::max(std::abs(block.style.slant), std::abs(block.style.plateSlant)) * box.size().y / 2;
    return layout.place.bounds({box.min - Vec2{lean, 0}, box.max + Vec2{lean, 0}});
}

void Lettering::draw(const engine::TextBlock& block, QuadBatch& batch) {
    const engine::TextStyle& style = block.style;
    if (!(style.size >= 1)) return;
    const Layout layout = layOut(block, batch.zoom());
    const Paragraph& paragraph = *layout.paragraph;
    const float lineStep = layout.lineStep;
    const auto capHeight = static_cast<float>(paragraph.capHeight);
    const float firstBaseline = layout.firstBaseline;
    const Transform& place = layout.place;
    // The outline fades along with the letters.
    const engine::Color outlineColor = style.outlineColor.withAlpha(style.outlineColor.a * block.color.a);
    if (style.plate > 0) {
        const engine::Rect box = layout.plate(style);
        // It leans about its middle, so that it stays behind the letters.
        const Transform leaning{{1, 0}, {style.plateSlant, 1}, {-style.plateSlant * box.centre().y, 0}};
        batch.add(nullptr, SDL_BLENDMODE_BLEND, place * leaning * Transform::of(box.min, 0, box.size()),
                  style.plateColor.withAlpha(style.plateColor.a * block.color.a));
    }

    // All outlines first, so that none covers the letters of the line above.
    for (const bool outlines : {true, false}) {
        // An outlined texture is larger by the outline on every side, so its corner moves left and
        // up by that much to keep both layers aligned.
        const float margin = outlines ? static_cast<float>(layout.outline) : 0;
        // Each line slants about the middle of its own capitals; a single pivot for the block
        // would push its lines sideways against each other.
        float middle = firstBaseline + std::round(capHeight / 2);
        for (const Line& line : paragraph.lines) {
            const Vec2 corner{-std::round(static_cast<float>(line.width) * shareOf(style.align)) - margin,
                              static_cast<float>(paragraph.ascent) - std::round(capHeight / 2) + margin};
            drawFromTopLeft(outlines ? line.outline.get() : line.letters.get(), corner,
                            place * Transform{{1, 0}, {style.slant, 1}, {0, middle}},
                            outlines ? outlineColor : block.color, batch);
            middle -= lineStep;
        }
    }
}

void Lettering::endFrame() {
    paragraphs_.endFrame(framesTextIsKept);
    fonts_.endFrame(framesFontIsKept);
}

TTF_Font* Lettering::font(engine::Font face, int size, int outline) {
    const auto open = [&] {
        // The open font goes on reading from these bytes, which are not copied, so the string must
        // stay unchanged while a font made from it is open.
        std::string& file = fontFiles_[face];
        if (file.empty()) file = assets_.read(fileOf(face)).value_or("");
        Owned<TTF_Font, TTF_CloseFont> opened(
            TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size));
        if (opened) {
            TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
            TTF_SetFontOutline(opened.get(), outline);
        } else {
            log_.warn(join(fileOf(face), ": the font is missing or damaged"));
        }
        return opened;
    };
    // The outline is a setting of the open font, so plain and outlined letters each need their
    // own.
    return fonts_.get(join(face, " ", size, " ", outline), open).get();
}

Lettering::Paragraph Lettering::render(const std::string& text, const Cut& cut) {
    TTF_Font* plain = font(cut.font, cut.size, 0);
    TTF_Font* outlined = cut.outline > 0 ? font(cut.font, cut.size, cut.outline) : nullptr;
    if (!plain) return {};

    Paragraph paragraph{.ascent = TTF_FontAscent(plain), .descent = TTF_FontDescent(plain)};
    TTF_GlyphMetrics(plain, 'H', nullptr, nullptr, nullptr, &paragraph.capHeight, nullptr);
    // Breaks and widths come from the plain font alone, so that the outlines fall on the same
    // lines as the letters.
    for (const std::string& line : breakLines(plain, text, cut.wrapWidth)) {
        paragraph.lines.push_back({renderLine(plain, line), renderLine(outlined, line), widthOf(plain, line)});
    }
    return paragraph;
}

TextureHandle Lettering::renderLine(TTF_Font* font, const std::string& line) {
    // No font, as for a text without an outline, leads to an empty handle, which drawFromTopLeft
    // skips.
    const SurfaceHandle surface(font ? TTF_RenderUTF8_Blended(font, line.c_str(), toSdl(engine::white)) : nullptr);
    TextureHandle texture = surface ? createTexture(renderer_, surface->w, surface->h) : nullptr;
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
    return texture;
}

}  // namespace platform
