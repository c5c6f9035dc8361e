/*
 * Turns a draw list into a frame in the window, the scene first and the UI over it. Quads gather
 * in one shared batch, so it must be flushed before a direct SDL call that draws, clears or
 * changes the target. A frame that fades items or splits colours is built on a canvas as large as
 * the viewport and then copied to the window; other frames go straight there. Each draw first fits
 * the viewport, since the zoom it sets is what text is measured with, and ends by letting the
 * caches drop textures.
 */
#include "platform/graphics/renderer.h"

#include <utility>

#include "platform/graphics/driver.h"
#include "platform/graphics/reading_place.h"
#include "platform/pictures/baked_picture.h"

namespace platform {
namespace {

using namespace engine;

/// At full chromatic aberration, red is drawn this much larger than green, and green than blue.
constexpr float colorSpread = 0.015F;

const Transform wholeScreen = Transform::of({}, 0, screenSize);

// The hints and the attribute are set first because SDL reads them when it creates the renderer,
// its context and its textures. If the flags cannot be met, the software renderer is tried without
// them.
RendererHandle createRenderer(SDL_Window* window, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Nothing needs a depth buffer, and with one llvmpipe passes over its fast way of drawing flat pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    RendererHandle renderer(SDL_CreateRenderer(window, -1, flags));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) failWithSdlError("Cannot draw in the window");
    return renderer;
}

template <class Item>
bool hasAny(const DrawList& list) {
    const auto isOne = [](const DrawItem& item) { return std::holds_alternative<Item>(item); };
    return std::ranges::any_of(list.scene, isOne) || std::ranges::any_of(list.ui, isOne);
}

/// The whole pixels of the target that the items may touch.
SDL_Rect reachOf(std::span<const DrawItem> items, float zoom) {
    // An empty rectangle adds nothing to a union, so the first item's own reach simply replaces
    // it.
    SDL_Rect reach{};
    for (const DrawItem& item : items) {
        const auto* quad = std::get_if<Quad>(&item);
        const Rect area = quad ? quad->place.bounds(unitSquare) : screenRect;
        const auto column = [=](float x) { return static_cast<int>(std::clamp(x, 0.F, screenSize.x) * zoom); };
        const auto row = [=](float y) {
            return static_cast<int>(std::clamp(screenSize.y - y, 0.F, screenSize.y) * zoom);
        };
        // Screen space counts upwards and the target downwards, so the top row comes from `max.y`.
        // The extra one takes in the pixel that the far edge falls in: at zoom 1.5, x from 10 to
        // 20 gives columns 15 to 30, a width of 16. This may stick out of the target by a pixel,
        // which the caller must cut off.
        const SDL_Rect own{column(area.min.x), row(area.max.y), column(area.max.x) - column(area.min.x) + 1,
                           row(area.min.y) - row(area.max.y) + 1};
        SDL_UnionRect(&reach, &own, &reach);
    }
    return reach;
}

/// Text that the screen moves to be read whole carries the place that it must keep within.
bool isReadable(const TextBlock& block) { return block.fence.size().x > 0; }

}  // namespace

Renderer::Renderer(SDL_Window* window, Uint32 flags, const Files& assets, Log& log)
    : renderer_(createRenderer(window, flags)),
      assets_(assets),
      bakedPictures_(pictureFolder()),
      batch_(renderer_.get()),
      pictures_(renderer_.get(), bakedPictures_, log),
      lettering_(renderer_.get(), assets, log) {
    fitToWindow();
}

void Renderer::draw(const DrawList& list) {
    fitToWindow();
    failedVideos_.clear();
    releaseBefore(list);
    // Must come after the viewport is fitted and before the scene is drawn, for readable text is
    // placed against these parts.
    findUiParts(list);
    const bool splits = list.chromaticAberration > 0;
    // The canvases are made only once an effect asks for them. If that fails, the frame is still
    // drawn, straight to the window and without the effects.
    onCanvas_ = qualityLevel > 0 && (splits || hasAny<Fade>(list)) && prepareCanvases();

    aimAt(onCanvas_ ? canvas_.get() : nullptr);
    clear(list.background);
    drawItems(list.scene);
    // Done between the scene and the UI, so that the UI keeps its colours together.
    if (onCanvas_ && splits) splitColors(list.chromaticAberration);
    drawItems(list.ui);
    if (onCanvas_) {
        aimAt(nullptr);
        clear(DrawList().background);
        batch_.add(canvas_.get(), SDL_BLENDMODE_NONE, wholeScreen, white);
    }
    batch_.flush();
    startDrawing(renderer_.get());

    // The caches may destroy textures here, so the batch, which only points at them, has to be
    // empty by now. A patience of 0 closes each video that this frame did not ask for.
    pictures_.endFrame();
    lettering_.endFrame();
    videos_.endFrame(0);
}

DrawList Renderer::settled(DrawList list) {
    fitToWindow();
    findUiParts(list);
    for (DrawItem& item : list.scene) {
        if (auto* text = std::get_if<TextBlock>(&item); text && isReadable(*text)) *text = placed(*text);
    }
    return list;
}

void Renderer::findUiParts(const DrawList& list) {
    uiParts_.clear();
    // Measuring the UI's text is worth it only if some text in the scene has to keep off it.
    if (std::ranges::none_of(list.scene, [](const DrawItem& item) {
            const auto* text = std::get_if<TextBlock>(&item);
            return text && isReadable(*text);
        })) {
        return;
    }
    for (const DrawItem& item : list.ui) {
        Rect part;
        if (const auto* quad = std::get_if<Quad>(&item)) part = quad->place.bounds(unitSquare);
        if (const auto* text = std::get_if<TextBlock>(&item)) part = lettering_.box(*text, batch_.zoom());
        // A backdrop or a curtain covers the scene, and nothing is read behind it.
        const Vec2 size = part.size();
        // A part half as wide and half as high as the screen is exactly a quarter of it, and is
        // already left out.
        if (size.x > 0 && size.x * size.y < screenSize.x * screenSize.y / 4) uiParts_.push_back(part);
    }
}

TextBlock Renderer::placed(const TextBlock& block) {
    TextBlock moved = block;
    moved.place.origin += readingShift(lettering_.box(block, batch_.zoom()), block.fence, uiParts_);
    // Without a fence the block no longer counts as readable, so a list that has been settled is
    // not shifted again when drawn.
    moved.fence = {};
    return moved;
}

void Renderer::present() {
    // Without a display nobody waits for a frame, and the driver would put off its work or skip it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        const SDL_Rect corner{viewport_.x, viewport_.y, 1, 1};
        // Reading back a single pixel forces the frame's drawing to be carried out.
        Pixel pixel;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }
    SDL_RenderPresent(renderer_.get());
}

/// What has had its turn goes before the next thing is loaded, so that the two are never in memory together.
void Renderer::releaseBefore(const DrawList& list) {
    const bool showsVideo = hasAny<VideoFrame>(list);
    // Videos unused in a frame are dropped at its end, so any still here were asked for by the
    // last one. Room is made only when videos start or stop, not during each frame of one.
    const bool showedVideo = videos_.size() > 0;
    if (!showsVideo) videos_.clear();
    if (std::exchange(releasing_, false)) pictures_.keepOnly(list);
    if (showsVideo != showedVideo) pictures_.makeRoom(list);
}

void Renderer::fitToWindow() {
    SDL_GetRendererOutputSize(renderer_.get(), &windowSize_.x, &windowSize_.y);
    // The tighter axis decides: ratios of 1.5 across and 1.2 down give a zoom of 1.2, and the
    // width left over is halved into two bars. A window without area still gets a viewport of one
    // pixel, though its zoom is 0.
    const float zoom =
        std::min(static_cast<float>(windowSize_.x) / screenSize.x, static_cast<float>(windowSize_.y) / screenSize.y);
    const int width = std::max(static_cast<int>(std::lround(screenSize.x * zoom)), 1);
    const int height = std::max(static_cast<int>(std::lround(screenSize.y * zoom)), 1);
    if (width != viewport_.w || height != viewport_.h) canvas_.reset();
    viewport_ = {(windowSize_.x - width) / 2, (windowSize_.y - height) / 2, width, height};
    batch_.setZoom(zoom);
}

bool Renderer::prepareCanvases() {
    // If either canvas is missing, both are made anew. Resetting `canvas_` alone is therefore
    // enough to renew the pair after a change of size or a lost device.
    if (canvas_ && spareCanvas_) return true;
    for (TextureHandle* canvas : {&canvas_, &spareCanvas_}) {
        *canvas = createTexture(renderer_.get(), viewport_.w, viewport_.h, SDL_TEXTUREACCESS_TARGET);
    }
    return canvas_ && spareCanvas_;
}

void Renderer::aimAt(SDL_Texture* target) {
    // What is queued was meant for the old target. Only the window needs the viewport's offset, as
    // a canvas has no bars.
    batch_.flush();
    SDL_SetRenderTarget(renderer_.get(), target);
    if (!target) SDL_RenderSetViewport(renderer_.get(), &viewport_);
}

// Call it straight after `aimAt`, which leaves nothing queued that could land on the cleared
// target. SDL clears beyond the viewport too, which blackens the bars; another colour is then laid
// over the viewport alone.
void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (color != DrawList().background) batch_.add(nullptr, SDL_BLENDMODE_NONE, wholeScreen, color);
}

void Renderer::drawItems(std::span<const DrawItem> items) {
    const std::vector<std::optional<Tiles>> visible = pictures_.findVisibleTiles(items);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (const auto* quad = std::get_if<Quad>(&item)) {
            pictures_.draw(*quad, visible[index], batch_);
        } else if (const auto* text = std::get_if<TextBlock>(&item)) {
            isReadable(*text) ? lettering_.draw(placed(*text), batch_) : lettering_.draw(*text, batch_);
        } else if (const auto* frame = std::get_if<VideoFrame>(&item)) {
            drawVideo(*frame);
        } else if (const auto* fade = std::get_if<Fade>(&item)) {
            // The count is cut to what follows: a fade of 5 at index 3 of 6 items takes the last
            // 2. They are drawn by the call below, so the loop skips them.
            const std::size_t count = std::min(fade->count, items.size() - index - 1);
            drawFaded(items.subspan(index + 1, count), fade->alpha);
            index += count;
        }
    }
}

void Renderer::drawFaded(std::span<const DrawItem> items, float alpha) {
    // Without a canvas there is nothing to blend back, so a fade becomes a switch at one half.
    if (!onCanvas_) {
        if (alpha >= 0.5F) drawItems(items);
        return;
    }
    // The items are drawn solid, and then what lay behind them is blended back over them.
    const SDL_Rect whole{0, 0, viewport_.w, viewport_.h};
    SDL_Rect reach = reachOf(items, batch_.zoom());
    if (!SDL_IntersectRect(&reach, &whole, &reach)) return;
    const auto copy = [&](SDL_Texture* from, SDL_BlendMode blend, float share) {
        batch_.flush();
        SDL_SetTextureBlendMode(from, blend);
        SDL_SetTextureAlphaMod(from, toSdl(white.withAlpha(share)).a);
        SDL_RenderCopy(renderer_.get(), from, &reach, &reach);
    };
    aimAt(spareCanvas_.get());
    copy(canvas_.get(), SDL_BLENDMODE_NONE, 1);
    aimAt(canvas_.get());
    drawItems(items);
    // At an alpha of 0.25 the old picture returns with a share of 0.75. Fading the group as one
    // keeps its items from showing through each other.
    copy(spareCanvas_.get(), SDL_BLENDMODE_BLEND, 1 - alpha);
}

void Renderer::drawVideo(const VideoFrame& frame) {
    const auto open = [&] {
        return std::make_unique<VideoTexture>(renderer_.get(), assets_.locate(frame.file.string()));
    };
    // The key joins the showing and the file, so a new showing of the same file opens it afresh.
    SDL_Texture* texture = videos_.get(join(frame.showing, " ", frame.file), open)->at(frame.time);
    if (!texture) return failedVideos_.push_back(frame.file);
    batch_.add(texture, frame.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, frame.place, frame.color);
}

void Renderer::splitColors(float amount) {
    batch_.flush();
    // The finished scene becomes the source and the other canvas the target, as a texture cannot
    // be drawn onto itself. At an amount of 1, blue keeps its size, green grows to 1.015 and red
    // to 1.03, all centred; adding them up rebuilds the picture.
    std::swap(canvas_, spareCanvas_);
    aimAt(canvas_.get());
    clear(DrawList().background);
    Vec2 size = screenSize;
    for (const Color channel : {Color{0, 0, 1}, Color{0, 1, 0}, Color{1, 0, 0}}) {
        batch_.add(spareCanvas_.get(), SDL_BLENDMODE_ADD, Transform::of((screenSize - size) / 2, 0, size), channel);
        size += screenSize * (colorSpread * std::min(amount, 1.F));
    }
}

Pixels Renderer::readBack() {
    Pixels pixels(viewport_.w, viewport_.h);
    // Without a rectangle SDL reads the whole viewport, which matches the size of `pixels` and
    // leaves out the bars.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(), pixels.bytesPerRow());
    for (Pixel& pixel : pixels.data) pixel.a = 255;
    return pixels;
}

void Renderer::forgetTextures() {
    pictures_.clear();
    lettering_.clear();
    videos_.clear();
    canvas_.reset();
}

bool Renderer::failedToShow(Name video) const { return std::ranges::find(failedVideos_, video) != failedVideos_.end(); }

Vec2 Renderer::toScreenSpace(Vec2 shares) const {
    // With a bar of 100 pixels, a zoom of 2 and a window 1000 wide, a share of 0.5 gives (500 -
    // 100) / 2 = 200. Points on the bars land outside the screen. The lower limit on the zoom
    // avoids dividing by 0 when the window has no area.
    const Vec2 pixel{shares.x * static_cast<float>(windowSize_.x) - static_cast<float>(viewport_.x),
                     shares.y * static_cast<float>(windowSize_.y) - static_cast<float>(viewport_.y)};
    const float zoom = std::max(batch_.zoom(), 0.001F);
    return {pixel.x / zoom, screenSize.y - pixel.y / zoom};
}

}  // namespace platform
