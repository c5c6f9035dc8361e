#include "platform/graphics/quad_batch.h"

namespace platform {

using engine::Vec2;

SDL_Color toSdl(engine::Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(share > 0 ? std::min(share, 1.F) * 255 + 0.5F : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place, engine::Color color,
                    const engine::Rect& source) {
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;

    const SDL_Color tint = toSdl(color);
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{0, 0}}) {
        const Vec2 at = place.point(corner);
        const Vec2 texel = source.min + source.size() * corner;
        vertices_.push_back({{at.x * zoom_, (engine::screenSize.y - at.y) * zoom_},
                             tint,
                             {std::clamp(texel.x, 0.F, 1.F), std::clamp(1 - texel.y, 0.F, 1.F)}});
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, blend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

}  // namespace platform
