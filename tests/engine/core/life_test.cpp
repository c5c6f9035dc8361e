/*
 * Checks the life of objects and components: when their hooks run, what removal, scene changes and
 * a restart leave behind, how lookups and templates behave, and how the clock and the random
 * numbers work. Most tests load a few Probes, which log each hook as "name:hook", and compare the
 * exact order of the lines. Taking the lines empties the log, so a comparison covers what happened
 * since the last take.
 */
#include "engine/core/probe.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Life, AllAreCreatedBeforeAnyStartsAndStepsGoByTypeThenAge) {
    ProbeWorld world;
    world.load(
        "[{name: a, LaterProbe: {steps: true}}, {name: b, Probe: {steps: true}}, {name: c, Probe: {steps: true}}]");
    EXPECT_THAT(world.takeLines(), ElementsAre("a:created", "b:created", "c:created"));
    world.step(1, 0.02F);
    // Starts follow the order of the scene, but steps go through the Probes b and c before the
    // LaterProbe a. The frame of 0.02 s is long enough for one physics step; the default one, of
    // 1/60 s, is not.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:start", "b:start", "c:start", "b:physics", "c:physics", "a:physics",
                                               "b:frame", "c:frame", "a:frame", "b:late", "c:late", "a:late"));
}

TEST(Life, StartsThatStartsCauseComeBeforeAnyStep) {
    ProbeWorld world;
    world.load("[{name: a, Probe: {steps: true}}, {name: b, active: false, Probe: {}}]");
    // An inactive object is not even created until it is shown. Here that happens during a's
    // start, and b must still catch up before a's first frame.
    world.probe("a").whenStarted = [&] { world.find("b").show(); };
    world.step();
    EXPECT_THAT(world.takeLines(), ElementsAre("a:created", "a:start", "b:created", "b:start", "a:frame", "a:late"));
}

TEST(Life, StartWaitsWhileOffAndRunsOnce) {
    ProbeWorld world;
    world.load("[{name: a, Probe: {enabled: false}}]");
    world.step(2);
    // A disabled component is created all the same; just its start waits.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:created"));
    world.probe("a").setEnabled(true);
    world.step();
    world.find("a").hide();
    world.find("a").show();
    world.step();
    world.restart();
    // The first "off" comes from hiding and the second from the restart; showing it again does not
    // start it twice.
    EXPECT_THAT(world.takeLines(), ElementsAre("a:start", "a:off", "a:off"));
}

TEST(Life, RemovalComesAtTheFramesEndAndEmptiesEveryReference) {
    ProbeWorld world;
    world.load("[{name: a, Probe: {other: child, partner: child}}, {name: b, children: [{name: child, Probe: {}}]}]");
    const Probe& a = world.probe("a");
    const ObjectRef b = world.find("b");
    b.hide();
    EXPECT_TRUE(a.other && a.partner);
    b.remove();
    // Removing twice must do no harm, and the child can still be reached until the frame ends.
    b.remove();
    EXPECT_TRUE(b.child("child"));
    world.step();
    // New objects may take the place of the removed ones, and an old reference must not come to
    // mean a newcomer.
    for (int reuse = 0; reuse < 5; ++reuse) world->createEmpty("newcomer");
    EXPECT_FALSE(b || a.other || a.partner);
    b.show();
    EXPECT_FALSE(b.component<Probe>());
}

TEST(Life, AKeptObjectSurvivesAndItsDuplicateNeverStarts) {
    ProbeWorld world;
    const std::string scene = "[{name: kept, tag: State, Keeper: {}, Probe: {}}, {name: passing}]";
    world.load(scene);
    world.step();
    const ObjectRef first = world.find("kept");
    const ObjectRef passing = world.find("passing");
    world.takeLines();
    world.load(scene);
    world.step();
    EXPECT_THAT(world->findAllByTag("State"), ElementsAre(first));
    EXPECT_EQ(&Keeper::Instance->object(), first.get());
    EXPECT_FALSE(passing);
    // The second scene's copy gets as far as being created and is then dropped without a start.
    // The first logs nothing, so it was never switched off.
    EXPECT_THAT(world.takeLines(), ElementsAre("kept:created"));
}

TEST(Life, WhatAPartingHookCreatesGoesWithItsScene) {
    ProbeWorld world;
    world.write("templates/debris.yaml", "{tag: Enemy, Probe: {}, children: [{Probe: {}}]}");
    const auto loadShedder = [&] {
        world.load("[{name: a, Probe: {spawns: debris}}]");
        Probe& a = world.probe("a");
        // The hook creates an object while its own scene is being torn down, which is when
        // something could slip into the next scene.
        a.whenSwitchedOff = [&a] { a.world().create(a.spawns); };
        world.takeLines();
    };
    loadShedder();
    // The second load ends the first scene and so sets off its hook; the debris must be gone with
    // it.
    loadShedder();
    EXPECT_FALSE(world->findByTag("Enemy"));
    world.restart();
    EXPECT_THAT(world.takeLines(), ElementsAre("a:off")) << "nothing is left running at quit";

    loadShedder();
    world.find("a").remove();
    world.step();
    EXPECT_TRUE(world->findByTag("Enemy")) << "a plain removal may leave something behind";
}

TEST(LookUps, SeeActiveObjectsOldestFirst) {
    ProbeWorld world;
    world.load(R"(
      - {name: a, tag: Enemy, children: [{name: hidden, active: false, Probe: {number: 1}}, {LaterProbe: {number: 2}}]}
      - {name: b, tag: Enemy})");
    const ObjectRef a = world.find("a");
    a.hide();
    EXPECT_EQ(world->findByTag("Enemy"), world.find("b"));
    a.show();
    // Showing a again does not make it younger: it still comes before b.
    EXPECT_THAT(world->findAllByTag("Enemy"), ElementsAre(a, world.find("b")));
    EXPECT_FALSE(world->findByName("hidden"));
    EXPECT_TRUE(a.child("hidden"));
    // The search skips the inactive child with number 1 and accepts a LaterProbe, which is a Probe
    // by inheritance.
    EXPECT_EQ(a.componentInChildren<Probe>()->number, 2);
}

TEST(Templates, CopiesInheritWritesAndPointIntoThemselves) {
    ProbeWorld world;
    world.write(
        "templates/thing.yaml",
        "{tag: Enemy, scale: [-1, 1], Probe: {partner: hand}, children: [{name: hand, at: [2, 1], Probe: {}}]}");
    world.load("[{name: a, Probe: {spawns: thing}}]");
    const Template source = world.probe("a").spawns;
    // The template is loaded by now, but lookups in the world must not find it.
    EXPECT_THAT(world->findAllByTag("Enemy"), IsEmpty());

    source.component<Probe>()->number = 7;
    world.takeLines();
    const ObjectRef copy = world->create(source, {10, 0});
    EXPECT_THAT(world.takeLines(), ElementsAre("thing(Clone):created", "hand:created"));
    EXPECT_EQ(copy.component<Probe>()->number, 7);
    // The partner must be the copy's own hand, not the template's.
    EXPECT_EQ(copy.component<Probe>()->partner, copy.child("hand").component<Probe>());
    // The template's scale of -1 mirrors the hand's offset of 2, so it stands at 10 - 2 = 8.
    EXPECT_EQ(copy.child("hand")->position(), (Vec2{8, 1}));
}

TEST(Templates, OneThatKeepsMakingItselfIsStoppedWithAWarning) {
    ProbeWorld world;
    world.write("templates/weed.yaml", "Probe: {}");
    const Template weed = world->templateAt("weed");
    // Copies carry the hook too, so every start makes another weed and, as starts come before any
    // step, the frame would never end without a limit.
    weed.component<Probe>()->whenStarted = [&] { world->create(weed); };
    world->create(weed);
    world.step();
    EXPECT_THAT(world.takeWarnings(), ElementsAre(testing::HasSubstr("full")));
}

TEST(Clock, PauseStopsPhysicsButNotFramesAndAStallIsNotCaughtUp) {
    ProbeWorld world;
    world.load("[{name: a, Probe: {steps: true}}]");
    world.step(1, 30);
    // A frame of 30 s yields just five physics steps; the rest of the time is dropped.
    EXPECT_EQ(std::ranges::count(world.takeLines(), "a:physics"), 5);
    world->clock().timeScale = 0;
    world.step(1, 0.1F);
    EXPECT_THAT(world.takeLines(), ElementsAre("a:frame", "a:late"));
    EXPECT_EQ(world->clock().frameTime(), 0);
}

TEST(Random, CoversItsRangeRepeatsBySeedAndCanBeScripted) {
    Random random(5);
    Random twin(5);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int number = random.integer(2, 5);
        EXPECT_EQ(number, twin.integer(2, 5));
        seen.insert(number);
    }
    // The upper bound is excluded: 5 never turns up, and 200 draws are plenty to meet the other
    // three.
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
    // Whole and real numbers are taken from one script, in the order they are asked for.
    random.script({3, 0.25F});
    EXPECT_EQ(random.integer(0, 10), 3);
    EXPECT_EQ(random.real(0, 1), 0.25F);
}

}  // namespace
