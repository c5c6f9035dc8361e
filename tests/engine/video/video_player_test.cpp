/*
 * Plays tiny made-up video files and checks the length read from them, the end event and what is
 * drawn. The files hold little more than a length, which is enough to time the end of playback.
 * The fixture starts a one-second clip and registers the end call, and the probe notes when that
 * call arrives.
 */
#include "engine/video/video_player.h"

#include "engine/core/probe.h"
#include "engine/render/compose.h"
#include "engine/video/video_length.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

/// Just the boxes that give the length, at 10 ticks a second.
std::string mp4Of(char ticks) {
    // A box starts with its own size, which includes the 8 bytes of size and type. Just the last
    // of the four size bytes is filled, so a box must stay below 256 bytes.
    const auto box = [](const std::string& type, const std::string& contents) {
        return std::string(3, '\0') + static_cast<char>(contents.size() + 8) + type + contents;
    };
    std::string header(32, '\0');
    // Ticks per second end at byte 15 and the duration at byte 19, both with the highest byte
    // first. A duration of 25 at 10 ticks gives 2.5 seconds.
    header[15] = 10;
    header[19] = ticks;
    return box("ftyp", "isom") + box("moov", box("mvhd", header));
}

struct Video : testing::Test {
    Video() {
        world.write("video/intro.mp4", mp4Of(10));
        world.write("streaming/second.mp4", mp4Of(25));
        world.load(
            "[{name: screen, VideoPlayer: {clip: intro, playOnStart: true}, Probe: {}}, {WorldText: {text: a}}]");
        world.step();
        player().callAtEnd(world.get<Probe>("screen"), "ping");
        // Registered twice on purpose: the tests expect a single ping, so a repeated call must not
        // be added.
        player().callAtEnd(world.get<Probe>("screen"), "ping");
        world.takeLines();
    }

    VideoPlayer& player() { return world.get<VideoPlayer>("screen"); }
    // The text in the scene keeps this list from being empty when no video is drawn, as at(0)
    // would throw.
    bool showsVideo() { return std::holds_alternative<VideoFrame>(compose(world.world()).scene.at(0)); }

    ProbeWorld world;
};

TEST_F(Video, PlaysToOneEndEventAndWaitsWhileTheGameIsPaused) {
    world.run(0.9F);
    world->clock().timeScale = 0;
    world.run(1);
    EXPECT_THAT(world.takeLines(), IsEmpty());
    world->clock().timeScale = 1;
    world.run(0.2F);
    EXPECT_THAT(world.takeLines(), ElementsAre("screen:ping"));
    // The last frame stays on screen after the end until stop() is called.
    EXPECT_TRUE(showsVideo());
    player().stop();
    EXPECT_FALSE(showsVideo());
}

TEST_F(Video, KnowsTheLengthOfANewSourceBeforePlayingIt) {
    player().stop();
    player().setPath("second.mp4");
    EXPECT_EQ(player().length(), 2.5F);
    // Longer than the 2.5 seconds of the source, so playback begun by setPath() would have noted
    // its end.
    world.run(3);
    EXPECT_THAT(world.takeLines(), IsEmpty());
}

TEST_F(Video, AMissingOrCutFileWarnsOnceAndEndsAtOnce) {
    player().setPath("missing.mp4");
    player().play();
    EXPECT_FALSE(showsVideo());
    world.step();
    EXPECT_THAT(world.takeLines(), ElementsAre("screen:ping"));
    EXPECT_EQ(world.takeWarnings().size(), 1);

    const std::string whole = mp4Of(10);
    // A file cut at any point, even one byte short, has to give no length.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(VideoLength::parse(whole.substr(0, size)));
}

}  // namespace
