/*
 * Checks when routines, delayed calls and tweens run, measured against frames, pauses, hiding and
 * removal. A probe named a writes a line for what happens to it; the tests start work on it, move
 * the world on by steps or seconds, and compare the lines. Taking the lines also empties them, so
 * an expectation covers only what came after the previous take.
 */
#include "engine/core/probe.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

Routine beat(Probe& probe, Wait wait, std::function<void()> between = {}) {
    // Lives in the coroutine's frame, so end is noted both when the routine finishes and when it
    // is cut short at a wait.
    const Finally end([&probe] { probe.note("end"); });
    probe.note("one");
    co_await wait;
    if (between) between();
    probe.note("two");
    co_await wait;
    probe.note("three");
}

Routine twoBeats(Probe& probe) {
    co_await beat(probe, nextFrame());
    co_await beat(probe, nextFrame());
}

struct Timing : testing::Test {
    Timing() {
        world.load("[{name: a, Probe: {}}]");
        world.step();
        world.takeLines();
    }
    ProbeWorld world;
    Probe& a() { return world.probe("a"); }
};

TEST_F(Timing, ARoutineRunsToItsFirstWaitAtOnceAndResumesOnTime) {
    a().start(beat(a(), seconds(0.5F)));
    a().setEnabled(false);
    // Half a second is 30 steps of a sixtieth: 29 leave the routine waiting and the next one
    // resumes it, although its component is disabled.
    world.step(29);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:one", "a:off"));
    world.step();
    EXPECT_THAT(world.takeLines(), ElementsAre("a:two"));
}

TEST_F(Timing, AWaitOfZeroBegunInAStepLastsUntilTheNextFrame) {
    world.load("[{name: a, Probe: {}}]");
    a().whenStarted = [&] { a().start(twoBeats(a())); };
    world.step();
    EXPECT_EQ(world.takeLines().back(), "a:one");
    world.step();
    EXPECT_THAT(world.takeLines(), ElementsAre("a:two"));
    world.step();
    // The first beat's end and the second beat's start share a step, since passing from one
    // awaited routine to the next costs no frame.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:three", "a:end", "a:one"));
}

TEST_F(Timing, OnlyRealTimeWaitsGoOnInAPause) {
    world->clock().timeScale = 0;
    a().start(beat(a(), seconds(0.1F)));
    a().start(beat(a(), realSeconds(0.1F)));
    world.run(1);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:one", "a:one", "a:two", "a:three", "a:end"));
}

TEST_F(Timing, StoppingEndsOneRunAndIsSafeAfterwards) {
    const RoutineHandle first = a().start(beat(a(), seconds(0.1F)));
    a().start(beat(a(), seconds(0.1F)));
    a().stop(first);
    world.run(1);
    a().stop(first);
    EXPECT_TRUE(first);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:one", "a:one", "a:end", "a:two", "a:three", "a:end"));
}

TEST_F(Timing, ARoutineThatHidesItsObjectRunsToItsNextWaitAndEndsTheOthers) {
    a().start(beat(a(), nextFrame(), [&] { a().object().hide(); }));
    a().start(beat(a(), nextFrame()));
    world.takeLines();
    world.step();
    a().start(beat(a(), nextFrame()));
    a().object().show();
    world.run(1);
    // The first end is the second routine, cut off inside hide(); the one that hid the object goes
    // on to two and ends at its next wait. The routine started while hidden notes nothing.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:end", "a:off", "a:two", "a:end"));
    EXPECT_EQ(world->scheduler().size(), 0U);
}

TEST_F(Timing, ARoutineEndedByHidingFindsTheWholeTreeHiddenAndMayAddToIt) {
    world.load("[{name: top, children: [{name: a, Probe: {}}, {name: b}]}]");
    // The probe is a parameter because the lambda is a temporary: captures would die with it while
    // the routine still waits.
    a().start([](Probe& probe) -> Routine {
        const Finally litter([&probe] {
            probe.note(probe.findByName("b") ? "b shows" : "b is hidden");
            for (int piece = 0; piece < 20; ++piece) probe.world().createEmpty("litter", probe.object().parent());
        });
        co_await seconds(1);
    }(a()));
    world.find("top").hide();
    EXPECT_TRUE(world.logged("a:b is hidden"));
    EXPECT_FALSE(world->findByName("litter"));
}

TEST_F(Timing, ARoutineThatRemovesItsObjectRunsOnAndNoOtherResumes) {
    a().start(beat(a(), nextFrame(), [&] { a().object().remove(); }));
    a().start(beat(a(), nextFrame()));
    world.takeLines();
    world.run(1);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:end", "a:two", "a:end", "a:off"));
}

TEST_F(Timing, DelayedCallsSurviveHidingAndEndWithRemoval) {
    a().callAfter("ping", 0);
    a().callRepeating("take", 0.5F, 1);
    EXPECT_THAT(world.takeLines(), IsEmpty());
    a().object().hide();
    world.run(1.6F);
    // In 1.6 seconds the repeating call falls due at 0.5 and 1.5; the next would come at 2.5.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:off", "a:ping", "a:take 0", "a:take 0"));
    a().object().remove();
    world.run(3);
    EXPECT_THAT(world.takeLines(), IsEmpty());
}

TEST_F(Timing, CallsByNameReachOnlyListedMethods) {
    EXPECT_TRUE(a().object().call("take", Argument::parse("14")));
    EXPECT_FALSE(a().object().call("note"));
    EXPECT_THAT(world.takeLines(), ElementsAre("a:take 14"));
}

TEST_F(Timing, ATweenSequenceLandsOnEachTargetAndThenCalls) {
    float value = 5;
    const auto get = [&] { return value; };
    const auto set = [&](float to) { value = to; };
    a().play(Tween().to(get, set, 4, 0.4F).wait(0.1F).to(get, set, 9, 0.5F).then([&] { a().ping(); }));
    world.run(0.2F);
    EXPECT_TRUE(value > 4 && value < 5);
    // At 0.45 seconds the first tween has ended (0.4) and the wait still lasts (until 0.5), so the
    // value must be exactly 4.
    world.run(0.25F);
    EXPECT_EQ(value, 4);
    EXPECT_THAT(world.takeLines(), IsEmpty());
    world.run(0.55F);
    EXPECT_EQ(value, 9);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:ping"));
}

}  // namespace
