/*
 * Keeps the textures of baked pictures and draws quads from them, leaving out what later opaque
 * quads cover. A caller first asks for the visible tiles of a list and then draws each quad with
 * its own entry. A picture is unpacked when it is first needed, or ahead of time on another
 * thread, but it is uploaded by the caller's thread in both cases. While a background task runs,
 * prepared_ and room_ belong to it; needed_ serves the drawing side. In software there are no
 * tiles and no preparing, and memory is given back early.
 */
#include "platform/graphics/picture_textures.h"

#include "platform/graphics/driver.h"
#include "platform/heap.h"

namespace platform {
namespace {

using engine::DrawItem;
using engine::Quad;
using engine::Rect;
using engine::Transform;

constexpr std::uint64_t framesOutOfSightInSoftware = 20;
constexpr std::size_t largestUsualPicture = 8 << 20;

std::string fileOf(engine::Name picture) { return engine::join(picture, BakedPicture::extension); }

Transform covering(const Rect& area) { return Transform::of(area.min, 0, area.size()); }

/// `part` in shares of `whole`.
Rect within(const Rect& whole, const Rect& part) {
    // With a whole from 0 to 0.5, a part from 0.25 to 0.5 becomes 0.5 to 1.
    const Transform shares = covering(whole);
    return {shares.localPoint(part.min), shares.localPoint(part.max)};
}

// Rectangles that do not meet give a size of zero or less, which trim checks for.
Rect common(const Rect& one, const Rect& other) {
    return {{std::max(one.min.x, other.min.x), std::max(one.min.y, other.min.y)},
            {std::min(one.max.x, other.max.x), std::min(one.max.y, other.max.y)}};
}

bool letsNothingThrough(const engine::Paint& paint) { return !paint.additive && paint.color.a >= 1; }

SDL_BlendMode blendFor(const engine::Paint& paint, bool opaque) {
    if (paint.additive) return SDL_BLENDMODE_ADD;
    // Blending is left out only if picture and paint are both opaque; otherwise what lies beneath
    // must show through.
    return opaque && letsNothingThrough(paint) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer, const engine::Files& bakedPictures, engine::Log& log)
    : renderer_(renderer), files_(bakedPictures), log_(log), inSoftware_(drawsInSoftware(renderer)) {}

void PictureTextures::prepare(engine::Name picture) {
    if (!inSoftware_) awaited_.push_back(picture);
}

std::vector<std::optional<Tiles>> PictureTextures::findVisibleTiles(std::span<const DrawItem> items) {
    std::vector<std::optional<Tiles>> visible(items.size());
    // It rounds each part to whole pixels of the picture, so the cuts would show.
    if (inSoftware_) return visible;

    std::vector<std::size_t> upright;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (const auto* fade = std::get_if<engine::Fade>(&items[index])) {
            // Passes over the items that the fade counts. Their entries stay empty, so they are
            // drawn whole and hide nothing. The minimum keeps a huge count from overflowing the
            // index.
            index += std::min(fade->count, items.size());
        } else if (const auto* quad = std::get_if<Quad>(&items[index]); quad && isUpright(quad->place)) {
            upright.push_back(index);
        }
    }
    Tiles hidden;
    // Goes from the last item to the first, because later ones lie on top: by the time a quad is
    // reached, hidden holds what covers it.
    for (auto index = upright.rbegin(); index != upright.rend(); ++index) {
        const Quad& quad = std::get<Quad>(items[*index]);
        const std::optional<Trimmed> trimmed = trim(quad);
        if (!trimmed) continue;
        auto [inked, solid] = Tiles::footprintOf(trimmed->texture.coverage, trimmed->source, trimmed->place);
        // Must come before the quad's own tiles are added to hidden, or it would hide itself.
        inked.remove(hidden);
        visible[*index] = inked;
        if (letsNothingThrough(quad.paint)) hidden.add(solid);
    }
    return visible;
}

void PictureTextures::draw(const Quad& quad, const std::optional<Tiles>& only, QuadBatch& batch) {
    if (quad.picture.empty()) return batch.add(nullptr, blendFor(quad.paint, true), quad.place, quad.paint.color);
    const std::optional<Trimmed> trimmed = trim(quad);
    if (!trimmed) return;
    const auto& [texture, place, source] = *trimmed;
    const SDL_BlendMode blend = blendFor(quad.paint, texture.opaque);
    if (!only) return batch.add(texture.handle.get(), blend, place, quad.paint.color, source);

    const Rect bounds = place.bounds(engine::unitSquare);
    // Maps a point on the screen back into the picture, so that neighbouring pieces meet at the
    // same texel.
    const auto texelAt = [&](engine::Vec2 point) {
        return trimmed->source.min + trimmed->source.size() * trimmed->place.localPoint(point);
    };
    // An entry that is present but holds no tiles means fully covered, and nothing is drawn; a
    // missing entry was drawn whole above.
    for (Tiles left = *only; const std::optional<Rect> tiles = left.takeRectangle();) {
        // Tiles can reach past the edge of the quad, so each rectangle is cut to its bounds.
        const Rect part = common(*tiles, bounds);
        batch.addUpright(texture.handle.get(), blend, part, quad.paint.color, {texelAt(part.min), texelAt(part.max)});
    }
}

void PictureTextures::endFrame() {
    // Outside software the limit is so high that age alone never drops a texture.
    letGo(inSoftware_ ? framesOutOfSightInSoftware : std::numeric_limits<std::uint64_t>::max());
    continuePreparing();
}

void PictureTextures::keepOnly(const engine::DrawList& list) {
    for (const auto* items : {&list.scene, &list.ui}) {
        for (const DrawItem& item : *items) {
            if (const auto* quad = std::get_if<Quad>(&item)) textures_.touch(quad->picture);
        }
    }
    // With a limit of 0, only what was just touched is to stay.
    letGo(0);
    awaited_.clear();
}

void PictureTextures::makeRoom(const engine::DrawList& list) {
    if (!inSoftware_) return;
    keepOnly(list);
    shrinkHeap();
}

void PictureTextures::letGo(std::uint64_t framesUnused) {
    const std::size_t before = textures_.size();
    textures_.endFrame(framesUnused);
    if (!inSoftware_) return;
    // The scratch pixels are freed before the heap shrinks, so that their memory can be returned
    // as well.
    needed_ = {};
    if (textures_.size() < before) shrinkHeap();
}

const PictureTextures::Texture& PictureTextures::textureOf(engine::Name picture) {
    return textures_.get(picture, [&] {
        unpack(picture, needed_);
        return upload(needed_);
    });
}

// Runs on either thread, so it writes only to the given target and leaves logging and uploading to
// upload. A file that cannot be read counts as empty bytes.
void PictureTextures::unpack(engine::Name picture, Unpacked& into) const {
    into.name = picture;
    into.isSound = into.picture.unpack(files_.read(fileOf(picture)).value_or(""));
    if (!into.isSound) return;
    // Matches the byte order of the textures that createTexture makes.
    into.picture.pixels.swapRedAndBlue();
    if (!inSoftware_) into.coverage = Coverage(into.picture.pixels);
}

PictureTextures::Texture PictureTextures::upload(Unpacked& unpacked) {
    if (!unpacked.isSound) {
        log_.warn(engine::join(files_.locate(fileOf(unpacked.name)), ": the picture is missing or damaged"));
        return {};
    }
    const auto& [pixels, kept, opaque] = unpacked.picture;
    TextureHandle handle = createTexture(renderer_, pixels.width, pixels.height);
    if (!handle) {
        log_.warn(engine::join(unpacked.name, ": the picture cannot be shown (", SDL_GetError(), ")"));
        return {};
    }
    SDL_UpdateTexture(handle.get(), nullptr, pixels.data.data(), pixels.bytesPerRow());
    return {std::move(handle), kept, opaque, std::move(unpacked.coverage)};
}

void PictureTextures::continuePreparing() {
    if (preparing_.valid()) {
        // Only looks whether the task is done; a frame does not wait for it.
        if (preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        preparing_.get();
        // Assigning a new vector frees the block before the upload, where clear() would keep its
        // capacity.
        room_ = std::vector<std::byte>();
        textures_.get(prepared_.name, [&] { return upload(prepared_); });
    }
    // One picture is unpacked at a time, since prepared_ holds just one. The step that pops the
    // queue also runs after a launch, which is why the task captures the name by value.
    for (; !preparing_.valid() && !awaited_.empty(); awaited_.pop_front()) {
        if (textures_.touch(awaited_.front())) continue;
        room_.reserve(largestUsualPicture);
        preparing_ = std::async(std::launch::async, [this, picture = awaited_.front()] {
            unpack(picture, prepared_);
            // Writes to the whole reserved block here, on the background thread.
            room_.resize(room_.capacity());
        });
    }
}

std::optional<PictureTextures::Trimmed> PictureTextures::trim(const Quad& quad) {
    if (quad.picture.empty()) return {};
    const Texture& texture = textureOf(quad.picture);
    const Rect shown = common(quad.source, texture.kept);
    if (!texture.handle || shown.size().x <= 0 || shown.size().y <= 0) return {};
    // The texture holds only the kept part of the picture, so both the place and the source shrink
    // to match. If a quad shows the whole picture and the kept part runs from 0.25 to 0.75, it is
    // drawn on the middle half of its place with the full texture, 0 to 1.
    return Trimmed{texture, quad.place * covering(within(quad.source, shown)), within(texture.kept, shown)};
}

}  // namespace platform
