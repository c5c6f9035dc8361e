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
        int capHeight = 0;
    };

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
