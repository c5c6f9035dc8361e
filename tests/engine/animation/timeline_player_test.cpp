/*
 * Checks that a timeline drives the children of its object, fires its signals and sounds on time,
 * and either holds its end or loops. The fixture loads a Stage that plays "opening" from the
 * start, with a Guest whose boolean, position and sound the clip controls. The tests run the world
 * and read the result from the Guest's components and from the lines both Witnesses gather.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "support/witness.h"

namespace engine {
namespace {

using namespace testing_support;

struct TimelineTest : ::testing::Test {
    TinyWorld tiny{componentsWithWitness()};

    TimelineTest() {
        // Opening states no length; its last key and event, at 1 s, set where it ends.
        tiny.write("timelines/talk.yaml", R"(
clips:
  opening:
    tracks: {Guest/on.Talk: [[0, true]], Guest/x: [[0, 0], [1, 4]]}
    events: [[0.5, Guest/Note, cue], [1, Note, end]]
    sounds: [[0.5, effects/applause_1, Guest]]
  idle: {length: 0.5, events: [[0, Note, idle]]}
)");
        tiny.load(R"(
- name: Stage
  Witness: {}
  TimelinePlayer: {timeline: "talk:opening", playOnStart: true}
  children: [{name: Guest, Witness: {}, Animator: {}, AudioSource: {}}]
)");
    }
    TimelinePlayer& player() { return tiny.get<TimelinePlayer>("Stage"); }
    Witness& stage() { return tiny.get<Witness>("Stage"); }
};

TEST_F(TimelineTest, DrivesChildrenAndHoldsItsEnd) {
    const auto& speaker = tiny.get<AudioSource>("Stage/Guest");
    tiny.run(0.4F);
    EXPECT_FALSE(speaker.isPlaying());
    tiny.run(0.2F);
    EXPECT_TRUE(speaker.isPlaying());
    tiny.run(3);
    // Once ended, the player no longer counts as playing, but the boolean and the position of the
    // last frame stay.
    EXPECT_FALSE(player().isPlaying());
    EXPECT_EQ(stage().seen, Lines{"end"});
    EXPECT_EQ(tiny.get<Witness>("Stage/Guest").seen, Lines{"cue"});
    EXPECT_TRUE(tiny.get<Animator>("Stage/Guest").get("Talk"));
    EXPECT_FLOAT_EQ(tiny.find("Stage/Guest")->position().x, 4);
}

TEST_F(TimelineTest, TheSignalAtTheEndFiresOncePerLoopAndMaySwapTheTimeline) {
    player().wrap = TimelinePlayer::Wrap::Loop;
    tiny.run(2.5F);
    EXPECT_EQ(stage().take(), (Lines{"end", "end"}));

    stage().react = [&](const std::string& line) {
        if (line == "end") player().play("talk:idle");
    };
    tiny.run(1.2F);
    // The run goes from 2.5 to 3.7 s: "end" comes at 3, where idle takes over and signals at 3 and
    // 3.5.
    EXPECT_EQ(stage().take(), (Lines{"end", "idle", "idle"}));
    // Swapping the timeline undoes what opening had set, so the boolean is off and the Guest back
    // at its authored 0.
    EXPECT_FALSE(tiny.get<Animator>("Stage/Guest").get("Talk"));
    EXPECT_FLOAT_EQ(tiny.find("Stage/Guest")->position().x, 0);
}

}  // namespace
}  // namespace engine
