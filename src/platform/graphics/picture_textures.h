#pragma once

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/graphics/quad_batch.h"
#include "platform/graphics/recently_used.h"
#include "platform/pictures/baked_picture.h"

namespace platform {

/// Draws pictures. Each is loaded when it first comes into sight, and let go some time after it has left.
class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const engine::Files& bakedPictures, engine::Log& log)
        : renderer_(renderer), files_(bakedPictures), log_(log) {}

    void draw(const engine::Quad& quad, QuadBatch& batch);
    void endFrame();
    /// Lets go of all that the next frame does not show.
    void releaseUnused() { releasing_ = true; }
    void clear() { textures_.clear(); }

private:
    struct Texture {
        TextureHandle handle;
        engine::Rect kept;
        bool opaque = false;
    };

    Texture load(engine::Name picture);

    SDL_Renderer* renderer_;
    const engine::Files& files_;
    engine::Log& log_;
    RecentlyUsed<engine::Name, Texture> textures_;
    /// All pictures pass through this one: fresh memory for each would cost more than unpacking it.
    BakedPicture unpacked_;
    bool releasing_ = false;
};

}  // namespace platform
