#pragma once

#include <deque>
#include <future>
#include <span>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/graphics/quad_batch.h"
#include "platform/graphics/recently_used.h"
#include "platform/graphics/tiles.h"
#include "platform/pictures/baked_picture.h"

namespace platform {

/// Draws pictures. Each is loaded when it first comes into sight, unless it has been prepared, and kept until the next
/// scene. The software renderer is for small machines: it prepares none, and lets go of what has left the screen.
class PictureTextures {
public:
    PictureTextures(SDL_Renderer* renderer, const engine::Files& bakedPictures, engine::Log& log);

    /// Has the picture unpacked in the background, in its turn.
    void prepare(engine::Name picture);
    /// For each item: the tiles in which it is neither clear nor hidden by later ones, or nothing if it is to be drawn
    /// whole. Scenery lies several layers deep, and this spares about half of its pixels.
    std::vector<std::optional<Tiles>> findVisibleTiles(std::span<const engine::DrawItem> items);
    void draw(const engine::Quad& quad, const std::optional<Tiles>& only, QuadBatch& batch);
    void endFrame();
    /// Lets go of all that this frame will not show.
    void keepOnly(const engine::DrawList& list);
    /// Frees all the memory that it can, if memory is short.
    void makeRoom(const engine::DrawList& list);
    void clear() { textures_.clear(); }

private:
    struct Texture {
        TextureHandle handle;
        engine::Rect kept;
        bool opaque = false;
        Coverage coverage;
    };
    /// A picture on its way into a texture. These are reused: fresh memory for each would cost more than unpacking it.
    struct Unpacked {
        engine::Name name;
        bool isSound = false;
        BakedPicture picture;
        Coverage coverage;
    };
    /// A quad cut down to the part of its picture that the texture holds.
    struct Trimmed {
        const Texture& texture;
        engine::Transform place;
        engine::Rect source;
    };

    void letGo(std::uint64_t framesUnused);
    const Texture& textureOf(engine::Name picture);
    void unpack(engine::Name picture, Unpacked& into) const;
    Texture upload(Unpacked& unpacked);
    void continuePreparing();
    std::optional<Trimmed> trim(const engine::Quad& quad);

    SDL_Renderer* renderer_;
    const engine::Files& files_;
    engine::Log& log_;
    bool inSoftware_;
    RecentlyUsed<engine::Name, Texture> textures_;
    Unpacked needed_;
    std::deque<engine::Name> awaited_;
    Unpacked prepared_;
    /// The first touch of fresh memory is most of an upload's cost. The background touches this, and it is freed just
    /// before the driver asks the heap for as much.
    std::vector<std::byte> room_;
    std::future<void> preparing_;  ///< Works on the two above, so it must be destroyed first.
};

}  // namespace platform
