#pragma once

#include <span>

#include "platform/disk_files.h"
#include "platform/graphics/lettering.h"
#include "platform/graphics/picture_textures.h"
#include "platform/pictures/pixels.h"
#include "platform/video/video_texture.h"

namespace platform {

/// Draws frames into a window, as large as fits without distortion, with black bars round them.
class Renderer {
public:
    Renderer(SDL_Window* window, Uint32 flags, const engine::Files& assets, engine::Log& log);

    /// Level 0 does without the effects that cost a pass over the whole screen.
    int qualityLevel = 1;

    void draw(const engine::DrawList& list);
    /// The list with its readable text moved to where it is drawn, and free to stay there.
    engine::DrawList settled(engine::DrawList list);
    void present();
    /// What was last drawn and not yet presented.
    Pixels readBack();

    /// Lets go of the pictures that the next frame does not show.
    void releaseUnused() { releasing_ = true; }
    /// Loads a picture ahead of its first showing.
    void prepare(engine::Name picture) { pictures_.prepare(picture); }
    /// For when the graphics device has lost its textures.
    void forgetTextures();
    /// Whether the last frame wanted to show this video and could not.
    bool failedToShow(engine::Name video) const;
    /// From shares of the window, counted from its top left corner, into screen space.
    engine::Vec2 toScreenSpace(engine::Vec2 shares) const;

private:
    void releaseBefore(const engine::DrawList& list);
    void fitToWindow();
    bool prepareCanvases();
    void aimAt(SDL_Texture* target);
    void clear(engine::Color color);
    void findUiParts(const engine::DrawList& list);
    /// A readable block moved to where it shows whole.
    engine::TextBlock placed(const engine::TextBlock& block);
    void drawItems(std::span<const engine::DrawItem> items);
    void drawFaded(std::span<const engine::DrawItem> items, float alpha);
    void drawVideo(const engine::VideoFrame& frame);
    void splitColors(float amount);

    RendererHandle renderer_;
    const engine::Files& assets_;
    DiskFiles bakedPictures_;
    QuadBatch batch_;
    PictureTextures pictures_;
    Lettering lettering_;
    RecentlyUsed<std::string, std::unique_ptr<VideoTexture>> videos_;
    std::vector<engine::Name> failedVideos_;
    /// What the UI shows in this frame, which readable text keeps off.
    std::vector<engine::Rect> uiParts_;

    SDL_Point windowSize_{};
    SDL_Rect viewport_{};
    /// A frame with effects that read what has been drawn goes to the canvas first.
    TextureHandle canvas_;
    TextureHandle spareCanvas_;
    bool onCanvas_ = false;
    bool releasing_ = false;
};

}  // namespace platform
