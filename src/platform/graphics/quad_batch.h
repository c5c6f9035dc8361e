#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "platform/sdl.h"

namespace platform {

/// Gathers quads that follow each other with the same texture and blending, and draws them in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// How many of the target's pixels one of screen space takes.
    void setZoom(float zoom) { zoom_ = zoom; }
    float zoom() const { return zoom_; }

    /// `place` carries the unit square into screen space; `source` is in shares from the texture's bottom left.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place, engine::Color color,
             const engine::Rect& source = engine::unitSquare);
    /// Needed before the target or a texture in use changes.
    void flush();

private:
    SDL_Renderer* renderer_;
    float zoom_ = 1;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
};

SDL_Color toSdl(engine::Color color);

}  // namespace platform
