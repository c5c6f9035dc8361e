/*
 * Checks how an animator picks a clip from its booleans, plays it and takes its changes back, and
 * which complaint a faulty animation file earns. The fixture writes one animation, loads an actor
 * with a child called Fist, and keeps references to the actor and its animator. Tests raise or
 * clear booleans, step the world at 1/60 s a frame, and then compare the clip's name, the animated
 * values and the event lines the actor's Witness has gathered. Those lines are emptied by reading
 * them, so each check covers the time since the last one.
 */
#include "engine/animation/animator.h"

#include "support/witness.h"

namespace engine {
namespace {

using namespace testing_support;

// The order of the states is their rank: jab beats walk while both hold, and idle, which asks for
// nothing, must come last. The times suit frames of 1/60 s: jab's event at 0.2 falls on the 12th
// frame, and walk is so short that one long frame spans several rounds.
constexpr std::string_view brawler = R"(
states:
  - {clip: hurt, when: [Hurt]}
  - {clip: jab, when: [Jab, not Guard]}
  - {clip: rise, when: [Rise], finish: true}
  - {clip: fall, when: [Fall], then: lie}
  - {clip: walk, when: [Walk]}
  - {clip: idle}
clips:
  idle: {length: 1, loop: true}
  hurt: {length: 1}
  rise: {length: 0.5}
  fall: {length: 0.2}
  lie: {length: 1, loop: true}
  walk: {length: 0.04, loop: true, events: [[0, Note, left], [0.02, Note, right]]}
  jab:
    length: 0.4
    tracks:
      x: [[0, 0], [0.4, 2]]
      scale: [[0, 1], [0.4, 3, in]]
      Fist/active: [[0, false], [0.1, true]]
      Fist/alpha: [[0, 1], [0.4, 0.5]]
      Fist/text: [[0, wind-up], [0.2, POW]]
    events: [[0.2, Note, hit]]
)";

struct AnimatorTest : ::testing::Test {
    TinyWorld tiny{componentsWithWitness()};
    ObjectRef actor;
    AnimatorRef animator;

    void load(const std::string& fields = "animation: brawler") {
        tiny.write("animation/brawler.yaml", brawler);
        // The authored values differ from what jab's tracks write, so a test can tell riding on a
        // value from replacing it, and see it restored: x 5, half alpha, the text "rest" and an
        // inactive Fist.
        tiny.load("- {name: Actor, at: [5, 0], Witness: {}, Animator: {" + fields + "}, children: [" +
                  "{name: Fist, active: false, Witness: {color: '#ffffff80', text: rest}}]}");
        actor = tiny.find("Actor");
        animator = actor.component<Animator>();
    }
    Lines seen() { return tiny.get<Witness>("Actor").take(); }
    std::string clipAfter(int frames) {
        tiny.step(frames);
        return animator->clipName().string();
    }
};

TEST_F(AnimatorTest, PlaysTheFirstStateWhoseBooleansHold) {
    load("animation: brawler, on: [Walk]");
    EXPECT_EQ(clipAfter(1), "walk");
    animator.raise("Jab");
    animator.raise("NoSuchBoolean");
    EXPECT_TRUE(animator.get("Jab"));
    EXPECT_EQ(clipAfter(1), "jab");
    animator.raise("Guard");
    EXPECT_EQ(clipAfter(1), "walk");
    animator.clear({"Jab", "Walk"});
    EXPECT_EQ(clipAfter(1), "idle");

    // The reference outlives its component: once the actor is gone, raising does nothing and
    // reading gives false.
    actor.remove();
    tiny.step();
    animator.raise("Jab");
    EXPECT_FALSE(animator.get("Jab"));
}

TEST_F(AnimatorTest, TracksRideOnTheAuthoredValuesHoldTheLastFrameAndAreUndone) {
    load();
    Witness& fist = tiny.get<Witness>("Actor/Fist");
    animator.raise("Jab");
    tiny.step(12);
    // After 12 frames jab is at 0.2 of 0.4 s: x is 5 + 1, and the scale, eased in, is 1 + 2 * 0.25
    // = 1.5.
    EXPECT_NEAR(actor->position().x, 6, 1e-4);
    EXPECT_NEAR(actor->scale.y, 1.5, 1e-4);
    EXPECT_TRUE(fist.object().isActive());

    // Moves made by others while the clip plays must survive it. The held last frame gives 5 + 10
    // + 2 = 17, and undoing the track leaves 15.
    actor->translate({10, 0});
    actor->scale.x *= -1;
    tiny.run(1);
    EXPECT_NEAR(actor->position().x, 17, 1e-4);
    EXPECT_NEAR(fist.color.a, 0.25, 0.01);
    EXPECT_EQ(fist.text, "POW");
    EXPECT_EQ(seen(), Lines{"hit"});

    animator.clear("Jab");
    tiny.step();
    EXPECT_NEAR(actor->position().x, 15, 1e-4);
    EXPECT_EQ(actor->scale, (Vec2{-1, 1}));
    EXPECT_NEAR(fist.color.a, 0.5, 0.01);
    EXPECT_EQ(fist.text, "rest");
    EXPECT_FALSE(fist.object().isActive());
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventOfALoop) {
    load("animation: brawler, on: [Walk]");
    // The 0.09 s cover two full rounds of 0.04 s and a part of a third, with events at 0, 0.02,
    // 0.04, 0.06 and 0.08.
    tiny.step(1, 0.09F);
    EXPECT_EQ(seen(), (Lines{"left", "right", "left", "right", "left"}));
}

TEST_F(AnimatorTest, AWildSpeedDoesNotHangALoop) {
    load("animation: brawler, on: [Walk], speed: 1e9");
    tiny.step();
    // One frame at this speed spans some 4e8 rounds of the clip, so the number of events fired
    // must be capped.
    EXPECT_LT(seen().size(), 3000);
}

TEST_F(AnimatorTest, ARepeatedBlowRestartsButABooleanRewrittenEveryFrameDoesNot) {
    load();
    const auto jab = [&] {
        animator.clear("Jab");
        animator.raise("Jab");
    };
    for (int blow = 0; blow < 2; ++blow) {
        jab();
        tiny.run(0.3F);
    }
    EXPECT_EQ(seen(), (Lines{"hit", "hit"}));
    // If every rewrite restarted the clip it would never reach its event at 0.2 s, and if none did
    // it would already be past it. One hit means a single restart, at the first rewrite.
    for (int frame = 0; frame < 60; ++frame) {
        jab();
        tiny.step();
    }
    EXPECT_EQ(seen(), Lines{"hit"});
}

TEST_F(AnimatorTest, FinishAndThen) {
    load();
    const auto tapRise = [&] {
        animator.raise("Rise");
        tiny.step();
        animator.clear("Rise");
    };
    tapRise();
    // Rise lasts 30 frames and finishes though its boolean is already cleared: it still plays at
    // frame 28 and has given way by frame 32.
    EXPECT_EQ(clipAfter(27), "rise");
    EXPECT_EQ(clipAfter(4), "idle");
    tapRise();
    // Hurt stands above rise, so it cuts in even on a clip that is to finish.
    animator.raise("Hurt");
    EXPECT_EQ(clipAfter(1), "hurt");

    animator.clear("Hurt");
    animator.raise("Fall");
    // Fall lasts 12 frames. Its boolean stays raised afterwards, yet the clip named by "then" goes
    // on instead of fall starting again.
    EXPECT_EQ(clipAfter(11), "fall");
    EXPECT_EQ(clipAfter(200), "lie");
}

TEST_F(AnimatorTest, HidingKeepsTheBooleansAndStartsTheClipAfreshEvenFromItsOwnEvent) {
    load();
    // The hook runs inside the animator's own event, so the actor is switched off in the middle of
    // the clip's update.
    tiny.get<Witness>("Actor").react = [&](const std::string&) { actor.hide(); };
    animator.raise("Jab");
    tiny.run(1);
    EXPECT_NEAR(actor->position().x, 5, 1e-4);
    actor.show();
    tiny.run(1);
    EXPECT_EQ(seen(), (Lines{"hit", "hit"}));
}

TEST_F(AnimatorTest, SpeedOffsetAndRealTime) {
    load("animation: brawler, speed: 2, offset: 3.25");
    tiny.step(6);
    // The clip starts at 3.25 and gains 6 / 60 * 2 = 0.2, and 3.45 wraps to 0.45 in a loop of 1 s.
    EXPECT_NEAR(animator->clipTime(), 0.45, 1e-4);
    tiny->clock().timeScale = 0;
    tiny.step(6);
    EXPECT_NEAR(animator->clipTime(), 0.45, 1e-4);
    animator->realTime = true;
    tiny.step(6);
    EXPECT_NEAR(animator->clipTime(), 0.65, 1e-4);
}

TEST_F(AnimatorTest, AnHeirStretchesAClipAndItsEvents) {
    tiny.write("animation/slow.yaml", "{extends: brawler, clips: {jab: {like: jab, length: 0.8}}}");
    load("animation: slow, on: [Jab]");
    // Doubling the length moves the event from 0.2 to 0.4 s, which is the 24th frame, where x is
    // again half way.
    tiny.step(23);
    EXPECT_EQ(seen(), Lines{});
    tiny.step();
    EXPECT_EQ(seen(), Lines{"hit"});
    EXPECT_NEAR(actor->position().x, 6, 1e-4);
}

TEST(AnimationData, MistakesAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"extends: bad", "extends itself"},
        {"states: [{clip: none}]", "unknown clip \"none\""},
        {"clips: {a: {like: b}}", "unknown clip \"b\""},
        {"clips: {a: {lenght: 1}}", "unknown key \"lenght\""},
        {"clips: {a: {tracks: {z: [[0, 1]]}}}", "unknown property \"z\""},
        {"clips: {a: {tracks: {x: [[0, 1, wobble]]}}}", "unknown ease"},
        {"clips: {a: {tracks: {x: [[1, 1], [0, 1]]}}}", "in order of time"},
        {"clips: {a: {tracks: {x: [3]}}}", "expected a key"},
        {"clips: {a: {length: 1, events: [[2, Note]]}}", "after the clip's end"},
        {"{states: [{clip: a}], clips: {a: {events: [[0, Shout]]}}}", "lists the event \"Shout\""},
        {"{states: [{clip: a}], clips: {a: {tracks: {Arm/x: [[0, 1]]}}}}", "the track \"Arm/x\""},
    };
    for (const auto& [text, complaint] : cases) {
        TinyWorld tiny(componentsWithWitness());
        tiny.write("animation/bad.yaml", text);
        tiny.load("- {name: Actor, Witness: {}, Animator: {animation: bad}}");
        auto& animator = tiny.get<Animator>("Actor");
        const std::vector<Object*> scene;
        Needs needs(animator, scene);
        animator.listNeeds(needs);
        // The needs are listed and the world is stepped as well, yet a mistake must be reported
        // once, not once for each check or frame.
        tiny.step(3);
        const Lines warnings = tiny.takeWarnings();
        ASSERT_EQ(warnings.size(), 1U) << text;
        EXPECT_NE(warnings[0].find(complaint), std::string::npos) << warnings[0];
    }
}

}  // namespace
}  // namespace engine
