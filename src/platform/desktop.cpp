/*
 * Runs the game in real time: each frame takes in the events, steps the world, passes on vibration
 * and sound, and draws. The step is as long as frameSeconds_, which waitForFrame() measured at the
 * end of the frame before. The first picture of a scene also starts a forecast of pictures to
 * come, and later frames work through it in small slices.
 */
#include "platform/desktop.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/render/compose.h"
#include "engine/video/video_player.h"
#include "platform/devices/keys_and_pointers.h"

namespace platform {
namespace {

/// In the order of `engine::Tap`.
constexpr engine::Vibration taps[] = {{1, 0.4F, 0.04F}, {1, 0.8F, 0.06F}, {0, 1, 0.1F}};
constexpr float cursorPatience = 2;
constexpr std::chrono::milliseconds preparingTimePerFrame{1};
constexpr Uint32 hiddenNapMilliseconds = 100;

}  // namespace

Desktop::Desktop(const std::string& title, bool windowed, const engine::Files& assets, engine::Log& log)
    : log_(log), window_(title, !windowed, assets, log), speakers_(assets, log), playerChoseScreen_(windowed) {}

void Desktop::setResolution(int width, int height, bool fullScreen) {
    // Holds after --windowed and also once F11 has been pressed.
    if (playerChoseScreen_) return;
    window_.setFullScreen(fullScreen);
    if (!fullScreen) window_.resize(width, height);
}

void Desktop::runFrame(engine::World& world) {
    handleEvents(world);
    speakers_.setPaused(window_.isHidden());
    // The world is not stepped while hidden, so the game stands still, but events were handled
    // above and can still bring the window back or quit.
    if (window_.isHidden()) {
        SDL_Delay(hiddenNapMilliseconds);
        return pacer_.restart();
    }

    world.frame(frameSeconds_);
    vibrate(world.input());
    speakers_.follow(world.mixer());
    showCursorIfInUse(world.input().devices(), frameSeconds_);
    // Nothing is drawn yet, and shownSceneLoad_ stays as it is, so the next frame that is drawn
    // still counts as the scene's first.
    if (world.sceneIsFresh()) return waitForFrame();

    // exchange() stores the new count and returns the old: with 0 stored and 1 load, 0 != 1 marks
    // a new scene, and the next frame compares 1 with 1.
    const bool isNewScene = std::exchange(shownSceneLoad_, world.sceneLoads()) != world.sceneLoads();
    if (isNewScene) releaseUnusedAssets();
    show(world);
    if (!isNewScene) return prepareComingPictures();
    log_.debug(engine::join("Scene ", world.sceneIndex(), " is on the screen."));
    window_.finishOpening();
    forecast_.emplace(world);
}

void Desktop::handleEvents(engine::World& world) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handleWindowEvent(event, world);
        handleKeysAndPointers(event, window_, world.input().devices());
        pads_.handle(event, world.input().devices());
    }
}

void Desktop::handleWindowEvent(const SDL_Event& event, engine::World& world) {
    if (event.type == SDL_QUIT) world.quit();
    // A device reset loses the textures, so they have to be made anew.
    if (event.type == SDL_RENDER_DEVICE_RESET) window_.renderer().forgetTextures();
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus are not reported here and would otherwise
        // stay down.
        world.input().devices().releaseAll();
        world.saveStores();
    }
    // The repeat test keeps a held F11 from switching back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) {
        window_.setFullScreen(!window_.isFullScreen());
        playerChoseScreen_ = true;
    }
}

void Desktop::vibrate(engine::Input& input) {
    // Empties the request as it is read, so a tap is played once, or dropped if the first player
    // has no pad.
    const std::optional<engine::Tap> tap = std::exchange(tap_, {});
    for (int player = 0; player < engine::playerCount; ++player) {
        const std::optional<int> pad = input.padOf(player);
        if (!pad) continue;
        if (tap && player == 0) pads_.vibrate(*pad, taps[static_cast<std::size_t>(*tap)]);
        for (const engine::Vibration& vibration : input.player(player).vibrations()) pads_.vibrate(*pad, vibration);
    }
}

void Desktop::show(engine::World& world) {
    Renderer& renderer = window_.renderer();
    renderer.draw(engine::compose(world));
    // The wait comes between the two, so that frames appear evenly however long each takes to draw.
    waitForFrame();
    renderer.present();
    world.each<engine::VideoPlayer>([&](engine::VideoPlayer& video) {
        if (renderer.failedToShow(video.file())) video.giveUp();
    });
}

void Desktop::waitForFrame() {
    const int refreshRate = window_.refreshRate();
    // The lower rate wins: a target of 60 gives 60 on a 144 Hz screen, and 120 gives 60 on a 60 Hz
    // one. A target of 0 or less means the screen's own rate.
    frameSeconds_ = pacer_.waitForFrame(targetFrameRate_ > 0 ? std::min(targetFrameRate_, refreshRate) : refreshRate);
}

void Desktop::prepareComingPictures() {
    const auto until = std::chrono::steady_clock::now() + preparingTimePerFrame;
    // The clock is read only between steps, so a single slow picture can overrun the budget.
    while (forecast_ && !forecast_->isDone() && std::chrono::steady_clock::now() < until) {
        if (const std::optional<engine::Name> picture = forecast_->step()) window_.renderer().prepare(*picture);
    }
}

void Desktop::showCursorIfInUse(const engine::Devices& devices, float seconds) {
    // Any movement restarts the count, and the cursor hides after two seconds without one.
    mouseIdleSeconds_ = devices.mouseMoved() ? 0 : mouseIdleSeconds_ + seconds;
    SDL_ShowCursor(mouseIdleSeconds_ < cursorPatience ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
