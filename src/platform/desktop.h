#pragma once

#include "engine/core/host.h"
#include "engine/render/picture_forecast.h"
#include "platform/devices/pads.h"
#include "platform/frame_pacer.h"
#include "platform/sound/speakers.h"
#include "platform/window.h"

namespace engine {
class World;
}

namespace platform {

/// The computer that the game runs on: it feeds a world from the devices, steps it in real time, shows it and
/// plays its sound. Throws if there is no display.
class Desktop final : public engine::Host {
public:
    /// With `windowed` the game's own wishes for size and full screen are ignored.
    Desktop(const std::string& title, bool windowed, const engine::Files& assets, engine::Log& log);

    /// Runs a frame and shows it when it is due. While the window is hidden it only waits.
    void runFrame(engine::World& world);

    void setTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    void setResolution(int width, int height, bool fullScreen) override;
    void setQualityLevel(int level) override { window_.renderer().qualityLevel = level; }
    void releaseUnusedAssets() override { window_.renderer().releaseUnused(); }
    /// The first player's pad stands in for a phone.
    void hapticTap(engine::Tap strength) override { tap_ = strength; }
    void requestReview() override { log_.debug("There is no store to ask for a review in."); }

private:
    void handleEvents(engine::World& world);
    void handleWindowEvent(const SDL_Event& event, engine::World& world);
    void vibrate(engine::Input& input);
    void show(engine::World& world);
    void waitForFrame();
    void prepareComingPictures();
    void showCursorIfInUse(const engine::Devices& devices, float seconds);

    engine::Log& log_;
    Window window_;
    Speakers speakers_;
    Pads pads_;
    FramePacer pacer_;
    bool playerChoseScreen_;
    int targetFrameRate_ = 60;
    float frameSeconds_ = 1.F / 60;
    std::optional<engine::Tap> tap_;
    int shownSceneLoad_ = 0;
    std::optional<engine::PictureForecast> forecast_;
    float mouseIdleSeconds_ = 0;
};

}  // namespace platform
