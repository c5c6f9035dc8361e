/*
 * Checks which voices the mixer holds, how loud they are and when they end, with no real sound
 * data. The fixture writes two tiny files that carry just a length and one that is broken, then
 * loads a speaker whose clip is the long one. Tests play through the source, let the world run and
 * look at the mixer's voices.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_length.h"
#include "support/tiny_world.h"

namespace {

using namespace engine;
using namespace testing_support;

/// Just the pages' headers, at 100 samples a second.
std::string oggOf(char samples) {
    using namespace std::string_literals;
    // The s suffix keeps the zeros inside the literals, which would otherwise cut the strings
    // short. The samples are the lowest byte of an eight-byte count, so 50 gives 0.5 s and 100
    // gives 1 s.
    return "OggS\0\2"s + std::string(22, '\0') + "\1vorbis\0\0\0\0\1\x64\0\0\0"s + "OggS\0\4"s + samples +
           std::string(7, '\0');
}

struct Audio : testing::Test {
    Audio() {
        world.write("audio/short.ogg", oggOf(50));
        world.write("audio/long.ogg", oggOf(100));
        world.write("audio/damaged.ogg", "not a sound");
        world.load("[{name: speaker, AudioSource: {clip: long, group: music, volume: 0.5}}]");
    }

    AudioSource& source() { return world.get<AudioSource>("speaker"); }
    Mixer& mixer() { return world->mixer(); }

    TinyWorld world{engineComponents()};
};

TEST_F(Audio, ClipsAndOneShotsPlayTheirLengthInRealTime) {
    world->clock().timeScale = 0;
    source().playOneShot("short");
    world.run(0.45F);
    EXPECT_TRUE(source().isPlaying());
    world.run(0.1F);
    EXPECT_FALSE(source().isPlaying());

    source().loop = true;
    source().play();
    // Playing the clip again must not add a second voice, while a one-shot would.
    source().play();
    world.run(3.5F);
    EXPECT_EQ(mixer().voices().size(), 1);
    source().playOneShot("short");
    source().stop();
    EXPECT_TRUE(mixer().voices().empty());
}

TEST_F(Audio, LoudnessFollowsSourceScaleGroupAndMaster) {
    source().playOneShot("long", 0.5F);
    const auto gain = [&] { return mixer().gain(mixer().voices()[0]); };
    mixer().setDecibels("effects", -80);
    mixer().setDecibels("music", -20);
    // Volume 0.5 times scale 0.5 times 0.1 for -20 dB is 0.025; the silenced effects group must
    // not matter to a source in music.
    EXPECT_NEAR(gain(), 0.025F, 1e-6F);
    source().volume = 1;
    world.step();
    EXPECT_NEAR(gain(), 0.05F, 1e-6F);
    mixer().setDecibels("Volume", -80);
    // By the formula -80 dB would leave a factor of 0.0001, but here it counts as full silence.
    EXPECT_EQ(gain(), 0);
}

TEST_F(Audio, RemovalStopsTheClipAndLetsOneShotsRingOut) {
    source().play();
    source().playOneShot("short");
    world.find("speaker").remove();
    world.step(2);
    ASSERT_EQ(mixer().voices().size(), 1);
    EXPECT_EQ(mixer().voices()[0].kind, Voice::Kind::OneShot);
}

TEST_F(Audio, ADamagedClipWarnsOnceAndPlaysNothing) {
    source().playOneShot("damaged");
    source().playOneShot("damaged");
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(world.takeWarnings().size(), 1);

    const std::string whole = oggOf(50);
    // Cut off at any byte, even to nothing, the file must give no length.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(SoundLength::parse(whole.substr(0, size)));
}

}  // namespace
