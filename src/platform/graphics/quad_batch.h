#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "platform/sdl.h"

namespace platform {

/// Gathers quads that follow each other with the same texture and blending, and draws them in one call.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer);

    /// How many of the target's pixels one of screen space takes.
    void setZoom(float zoom) { zoom_ = zoom; }
    float zoom() const { return zoom_; }

    /// `place` carries the unit square into screen space; `source` is in shares from the texture's bottom left.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place, engine::Color color,
             const engine::Rect& source = engine::unitSquare);
    /// The same with corners that are exact, so that neighbours join without a seam. `source` may be mirrored.
    void addUpright(SDL_Texture* texture, SDL_BlendMode blend, const engine::Rect& area, engine::Color color,
                    const engine::Rect& source);
    /// Needed before the target or a texture in use changes.
    void flush();

private:
    void addCropped(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place, engine::Color color,
                    const engine::Rect& source);
    void use(SDL_Texture* texture, SDL_BlendMode blend);
    void addVertex(engine::Vec2 at, SDL_Color tint, engine::Vec2 texel);

    SDL_Renderer* renderer_;
    bool inSoftware_;
    float zoom_ = 1;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
};

SDL_Color toSdl(engine::Color color);

/// Neither turned nor slanted, though perhaps mirrored.
inline bool isUpright(const engine::Transform& place) { return place.xAxis.y == 0 && place.yAxis.x == 0; }

}  // namespace platform
