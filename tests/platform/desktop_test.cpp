/*
 * Plays small scenes through the desktop layer and checks what comes in from pads and fingers and
 * what goes out as sound, rumble and warnings. A test first generates the media it needs, then
 * calls open, which writes the scene, builds assets, desktop and world in that order and runs one
 * frame. After that, playUntil repeats frames until a condition holds, since input and sound need
 * not take effect within a single frame.
 */
#include "platform/desktop.h"

#include <gmock/gmock.h>

#include <cstring>

#include "engine/core/memory_files.h"
#include "engine/video/video_player.h"
#include "scratch.h"
#include "support/tiny_world.h"
#include "virtual_pad.h"

namespace {

using namespace engine;
using namespace testing_support;

/// The real window, speakers and devices, drawing offscreen and playing into a file.
struct OnDesktop : testing::Test {
    // The environment has to be set before the Desktop is built, because SDL looks up the driver
    // and its output path when it opens audio.
    void open(const std::string& objects, const char* audioDriver = "disk") {
        goHeadless(audioDriver);
        setenv("SDL_DISKAUDIOFILE", scratch.files.locate("mix").c_str(), 1);
        scratch.assets.write("scenes/00_test.yaml", "children: " + objects);
        assets.emplace(scratch.assets, log);
        desktop.emplace("Test", true, scratch.assets, log);
        world.emplace(World::Setup{engineComponents(), *assets, saves, *desktop, log});
        world->loadScene(0);
        world->settle();
        desktop->runFrame(*world);
    }

    bool playUntil(const std::function<bool()>& condition) {
        return eventually([&] {
            desktop->runFrame(*world);
            return condition();
        });
    }
    PlayerInput& player(int id) { return world->input().player(id); }
    template <class Class>
    Class& get(Name name) {
        return *world->findByName(name).component<Class>();
    }

    /// The loudest sample in the last tenth of a second that has been recorded.
    float recentPeak() const {
        std::vector<float> samples(platform::sampleRate / 5);
        const std::size_t size = samples.size() * sizeof(float);
        const std::string mix = scratch.files.read("mix").value_or("");
        // Until that much has been recorded there is nothing to judge, and the subtraction below
        // would wrap round.
        if (mix.size() < size) return 0;
        // The file may end in the middle of a sample, so the start is rounded down to a whole
        // float: with 1003 bytes on file and 400 wanted, 603 becomes 600 and the copy ends at
        // 1000, still inside the file.
        std::memcpy(samples.data(), mix.data() + (mix.size() - size) / sizeof(float) * sizeof(float), size);
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    void generateVideo() {
        scratch.generate("video/red.mp4",
                         "-f lavfi -i color=red:s=64x36:d=1 -f lavfi -i sine=d=1:r=48000 -pix_fmt yuv420p");
    }

    // The order matters: members go in reverse, so the world is destroyed before the desktop,
    // assets, saves and log it was given.
    Scratch scratch;
    Log log;
    MemoryFiles saves;
    std::optional<Assets> assets;
    std::optional<platform::Desktop> desktop;
    std::optional<World> world;
};

/// The amplitude of ffmpeg's sine.
constexpr float tone = 0.125F * platform::Speakers::headroom;

TEST_F(OnDesktop, PadsDriveTheirOwnPlayersAndReturnToThem) {
    open("[]");
    std::optional<VirtualPad> first(1);
    std::optional<VirtualPad> second(2);
    desktop->runFrame(*world);
    first->hold(SDL_CONTROLLER_BUTTON_X);
    second->pushUp();
    ASSERT_TRUE(playUntil([&] { return player(0).held(Action::Punch) && player(1).axis(Action::Vertical) == 1; }));
    EXPECT_FALSE(player(1).held(Action::Punch) || player(0).held(Action::Vertical));

    desktop->hapticTap(Tap::Heavy);
    desktop->runFrame(*world);
    EXPECT_TRUE(first->rumbled && !second->rumbled);

    first.reset();
    second.reset();
    ASSERT_TRUE(playUntil([&] { return !player(0).held(Action::Punch) && !player(1).held(Action::Vertical); }));
    // Only the second pad comes back, so it must find player 1 again and not take the free place
    // of player 0.
    second.emplace(2);
    desktop->runFrame(*world);
    second->hold(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(playUntil([&] { return player(1).held(Action::Jump); }));
}

TEST_F(OnDesktop, TwoFingersWorkTheStickAndAButtonUntilTheFocusIsLost) {
    open(R"([{Canvas: {}, children: [{at: [128, 180], ScreenStick: {size: [250, 250]}},
                                     {at: [1152, 180], ScreenButton: {size: [100, 100], action: Punch}}]}])");
    const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        // SDL gives touches as fractions from the top left corner. On a screen of 1280 by 720, x
        // 0.1 and y 0.75 land at 128 and 540 from the top, which is 180 from the bottom: the
        // middle of the stick.
        SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.75F}};
        SDL_PushEvent(&event);
        desktop->runFrame(*world);
    };
    finger(SDL_FINGERDOWN, 7, 0.1F);
    finger(SDL_FINGERDOWN, 8, 0.9F);
    finger(SDL_FINGERMOTION, 7, 0.2F);
    ASSERT_TRUE(playUntil([&] { return player(0).held(Action::Punch) && player(0).axis(Action::Horizontal) > 0.5F; }));

    world->input().devices().setKey(Key::G, true);
    SDL_Event blur{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // This frame takes in the key before the focus goes, so the blur has a key to release as well
    // as two fingers.
    desktop->runFrame(*world);
    SDL_PushEvent(&blur);
    EXPECT_TRUE(playUntil([&] {
        return !player(0).held(Action::Punch) && !player(0).held(Action::Kick) && !player(0).held(Action::Horizontal);
    }));
}

TEST_F(OnDesktop, TheMixHoldsALoopingClipAndFallsSilentAtMinus80Decibels) {
    scratch.generate("audio/tone.ogg", "-f lavfi -i sine=d=0.25 -c:a libvorbis");
    open("[{name: radio, AudioSource: {clip: tone, loop: true, group: music, playOnStart: true}}]");
    EXPECT_NEAR(get<AudioSource>("radio").lengthOf("tone"), 0.25F, 0.001F);
    // By 0.6 seconds a clip of 0.25 would have ended well before the last tenth of a second, so
    // the tone can only come from looping.
    EXPECT_TRUE(playUntil([&] { return world->clock().realTime() > 0.6 && std::abs(recentPeak() - tone) < 0.02F; }));
    world->mixer().setDecibels("music", -80);
    // Exact zero is asked for, not just a faint sound, and the whole tenth of a second must have
    // become silent.
    EXPECT_TRUE(playUntil([&] { return recentPeak() == 0; }));
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(OnDesktop, WithoutASoundDeviceTheGameGoesOn) {
    scratch.generate("audio/tone.ogg", "-f lavfi -i sine=d=0.25 -c:a libvorbis");
    open("[{name: radio, AudioSource: {clip: tone, playOnStart: true}}]", "none");
    EXPECT_TRUE(playUntil([&] { return !get<AudioSource>("radio").isPlaying(); }));
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST_F(OnDesktop, AVideoPlaysWithItsSoundToItsEndEvent) {
    generateVideo();
    open("[{name: film, VideoPlayer: {clip: red, playOnStart: true}}, {name: next, VideoPlayer: {clip: red}}]");
    get<VideoPlayer>("film").callAtEnd(get<VideoPlayer>("next"), "PlayVideo");
    float peak = 0;
    EXPECT_TRUE(playUntil([&] {
        // The peak is gathered frame by frame because recentPeak looks back only a tenth of a
        // second.
        peak = std::max(peak, recentPeak());
        return get<VideoPlayer>("next").isPlaying();
    }));
    EXPECT_NEAR(get<VideoPlayer>("film").time(), 1, 0.05F);
    EXPECT_GT(peak, tone / 2);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST_F(OnDesktop, AVideoThatCannotBeDecodedWarnsOnceAndEnds) {
    generateVideo();
    std::string bytes = *scratch.assets.read("video/red.mp4");
    // An MP4 box starts with four bytes of size and four of type. The fill starts after the "mdat"
    // type and stops before the size of "moov", so the index stays readable while the picture and
    // sound data are ruined. This relies on ffmpeg placing "moov" last.
    std::fill(bytes.begin() + bytes.find("mdat") + 4, bytes.begin() + bytes.rfind("moov") - 4, '\xff');
    scratch.assets.write("video/red.mp4", bytes);
    open("[{name: film, VideoPlayer: {clip: red, playOnStart: true}}]");
    desktop->runFrame(*world);
    EXPECT_FALSE(get<VideoPlayer>("film").isPlaying());
    EXPECT_THAT(log.warnings(), testing::ElementsAre(testing::HasSubstr("video/red.mp4")));
}

}  // namespace
