#include "platform/graphics/quad_batch.h"

#include "platform/graphics/driver.h"

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

/// SDL's software renderer multiplies a triangle's area by its place in the texture in 32 bits, and reads wild memory
/// when that overflows. No side this long can do so.
constexpr float longestSideInSoftware = 200;
constexpr float mostCutsPerSide = 64;

/// Of two triangles.
constexpr Vec2 corners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 0}};

/// Draws in the ends that lie far off the screen along one axis. It cuts between the texture's pixels, where nothing
/// shifts, unless these are so large that the picture is a mere wash.
void crop(Rect& area, Rect& source, float Vec2::*axis, float texels) {
    constexpr float margin = 32;
    const float pixelsPerShare = area.size().*axis / source.size().*axis;
    const float end = engine::screenSize.*axis;
    for (const auto side : {&Rect::min, &Rect::max}) {
        float& at = area.*side.*axis;
        const float excess = (at - std::clamp(at, 0.F, end)) / pixelsPerShare;
        const float cut = std::trunc(excess * texels) / texels;
        source.*side.*axis -= cut;
        at = std::clamp(at - cut * pixelsPerShare, -margin, end + margin);
    }
}

}  // namespace

SDL_Color toSdl(engine::Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(share > 0 ? std::min(share, 1.F) * 255 + 0.5F : 0); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

QuadBatch::QuadBatch(SDL_Renderer* renderer) : renderer_(renderer), inSoftware_(drawsInSoftware(renderer)) {}

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place, engine::Color color,
                    const Rect& source) {
    const bool needsCare = inSoftware_ && texture;
    if (needsCare && isUpright(place)) return addCropped(texture, blend, place, color, source);
    use(texture, blend);
    const auto piecesAlong = [&](Vec2 side) {
        const float pieces = needsCare ? side.length() * zoom_ / longestSideInSoftware : 0;
        return pieces > 1 ? static_cast<int>(std::ceil(std::min(pieces, mostCutsPerSide))) : 1;
    };
    const int columns = piecesAlong(place.xAxis);
    const int rows = piecesAlong(place.yAxis);
    const SDL_Color tint = toSdl(color);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const Vec2 corner : corners) {
                const Vec2 share{(static_cast<float>(column) + corner.x) / static_cast<float>(columns),
                                 (static_cast<float>(row) + corner.y) / static_cast<float>(rows)};
                addVertex(place.point(share), tint, source.min + source.size() * share);
            }
        }
    }
}

void QuadBatch::addUpright(SDL_Texture* texture, SDL_BlendMode blend, const Rect& area, engine::Color color,
                           const Rect& source) {
    use(texture, blend);
    const SDL_Color tint = toSdl(color);
    for (const Vec2 corner : corners) {
        const auto cornerOf = [corner](const Rect& rect) {
            return Vec2{corner.x > 0 ? rect.max.x : rect.min.x, corner.y > 0 ? rect.max.y : rect.min.y};
        };
        addVertex(cornerOf(area), tint, cornerOf(source));
    }
}

/// SDL's software renderer stretches a whole quad into fresh memory, however little of it is on the screen.
void QuadBatch::addCropped(SDL_Texture* texture, SDL_BlendMode blend, const engine::Transform& place,
                           engine::Color color, const Rect& source) {
    SDL_Point size{};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    Rect area{place.origin, place.point({1, 1})};
    Rect shown = source;
    crop(area, shown, &Vec2::x, static_cast<float>(size.x));
    crop(area, shown, &Vec2::y, static_cast<float>(size.y));
    addUpright(texture, blend, area, color, shown);
}

void QuadBatch::use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;
}

void QuadBatch::addVertex(Vec2 at, SDL_Color tint, Vec2 texel) {
    vertices_.push_back({{at.x * zoom_, (engine::screenSize.y - at.y) * zoom_},
                         tint,
                         {std::clamp(texel.x, 0.F, 1.F), std::clamp(1 - texel.y, 0.F, 1.F)}});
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
