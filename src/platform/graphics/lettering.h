#pragma once

#include <SDL_ttf.h>

#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/graphics/quad_batch.h"
#include "platform/graphics/recently_used.h"

namespace platform {

/// Draws text. Lines are rendered in white at about the size at which they show, and kept while they do.
class Lettering {
public:
    Lettering(SDL_Renderer* renderer, const engine::Files& assets, engine::Log& log);
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;
    ~Lettering();

    void draw(const engine::TextBlock& block, QuadBatch& batch);
    /// The upright box in screen space that the block's letters, outline and plate cover, drawn at this zoom.
    engine::Rect box(const engine::TextBlock& block, float zoom);
    void endFrame();
    void clear() { paragraphs_.clear(); }

private:
    /// A text's style in the pixels of its textures.
    struct Cut {
        engine::Font font;
        int size;
        int outline;
        int wrapWidth;
    };
    struct Line {
        TextureHandle letters;
        TextureHandle outline;
        int width = 0;
    };
    struct Paragraph {
        std::vector<Line> lines;
        int ascent = 0;
        int descent = 0;  ///< Below the baseline, as a negative.
        int capHeight = 0;
    };
    /// A block as it is cut and laid out; lengths are in the pixels of its textures.
    struct Layout {
        const Paragraph* paragraph = nullptr;
        int outline = 0;
        float density = 1;  ///< Pixels of the textures to one of the text's own.
        float lineStep = 0;
        float height = 0;  ///< From the first line's capitals to the last one's baseline.
        float firstBaseline = 0;
        engine::Transform place;

        /// Round the lines, reaching past their capitals, baseline and sides by the outline and the style's plate.
        engine::Rect plate(const engine::TextStyle& style) const;
    };

    Layout layOut(const engine::TextBlock& block, float zoom);
    TTF_Font* font(engine::Font face, int size, int outline);
    Paragraph render(const std::string& text, const Cut& cut);
    TextureHandle renderLine(TTF_Font* font, const std::string& line);

    SDL_Renderer* renderer_;
    const engine::Files& assets_;
    engine::Log& log_;
    /// Read whole: from a file, every letter would cost dozens of system calls.
    std::map<engine::Font, std::string> fontFiles_;
    RecentlyUsed<std::string, Owned<TTF_Font, TTF_CloseFont>> fonts_;
    RecentlyUsed<std::string, Paragraph> paragraphs_;
};

}  // namespace platform
