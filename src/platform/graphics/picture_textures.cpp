#include "platform/graphics/picture_textures.h"

#include <utility>

namespace platform {
namespace {

using engine::Rect;
using engine::Transform;

constexpr std::uint64_t framesOutOfSight = 300;

Transform covering(const Rect& area) { return Transform::of(area.min, 0, area.size()); }

/// `part` in shares of `whole`.
Rect within(const Rect& whole, const Rect& part) {
    const Transform shares = covering(whole);
    return {shares.localPoint(part.min), shares.localPoint(part.max)};
}

SDL_BlendMode blendFor(const engine::Paint& paint, bool opaque) {
    if (paint.additive) return SDL_BLENDMODE_ADD;
    return opaque && paint.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void PictureTextures::draw(const engine::Quad& quad, QuadBatch& batch) {
    if (quad.picture.empty()) return batch.add(nullptr, blendFor(quad.paint, true), quad.place, quad.paint.color);

    const Texture& texture = textures_.get(quad.picture, [&] { return load(quad.picture); });
    const Rect& kept = texture.kept;
    const Rect shown{{std::max(quad.source.min.x, kept.min.x), std::max(quad.source.min.y, kept.min.y)},
                     {std::min(quad.source.max.x, kept.max.x), std::min(quad.source.max.y, kept.max.y)}};
    if (!texture.handle || shown.size().x <= 0 || shown.size().y <= 0) return;
    batch.add(texture.handle.get(), blendFor(quad.paint, texture.opaque),
              quad.place * covering(within(quad.source, shown)), quad.paint.color, within(kept, shown));
}

void PictureTextures::endFrame() { textures_.endFrame(std::exchange(releasing_, false) ? 0 : framesOutOfSight); }

PictureTextures::Texture PictureTextures::load(engine::Name picture) {
    const std::string file = engine::join(picture, BakedPicture::extension);
    if (!unpacked_.unpack(files_.read(file).value_or(""))) {
        log_.warn(engine::join(files_.locate(file), ": the picture is missing or damaged"));
        return {};
    }
    const Pixels& pixels = unpacked_.pixels;
    TextureHandle handle(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    if (!handle) {
        log_.warn(engine::join(picture, ": the picture cannot be shown (", SDL_GetError(), ")"));
        return {};
    }
    SDL_UpdateTexture(handle.get(), nullptr, pixels.data.data(), pixels.bytesPerRow());
    return {std::move(handle), unpacked_.kept, unpacked_.opaque};
}

}  // namespace platform
