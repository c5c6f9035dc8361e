/*
 * Feeds small YAML texts to a test world and checks what objects, warnings and scene changes come
 * out. Templates are written as files before the scene that extends them is loaded. Mistakes must
 * end in warnings that name their place, while the sound parts still load; input that recurs or
 * multiplies must come to an end.
 */
#include "engine/core/probe.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(SceneFile, ExtendsOverridesFieldByFieldAndChildByChild) {
    ProbeWorld world;
    world.write("templates/base.yaml", R"(
      tag: Enemy
      Keeper: {}
      Probe: {number: 1, other: hand}
      children: [{name: hand, at: [1, 0], Probe: {number: 2}}, {name: foot}])");
    world.load(R"(
      - {name: a, extends: base, Keeper: none}
      - name: b
        extends: base
        Keeper: none
        Probe: {number: 5}
        children: [{name: hand, Probe: {number: 6}}, {name: hat}])");
    const ObjectRef b = world.find("b");
    EXPECT_TRUE(b->hasTag("Enemy"));
    EXPECT_FALSE(b.component<Keeper>());
    EXPECT_EQ(world.probe("b").number, 5);
    // The template only says hand, and the name must resolve to the child of b, not to the hand
    // under a.
    EXPECT_EQ(world.probe("b").other, b->childAt(0));
    EXPECT_EQ(world.probe("b/hand").number, 6);
    EXPECT_EQ(world.probe("a/hand").number, 2);
    EXPECT_EQ(b->childAt(0)->localPosition, (Vec2{1, 0}));
    // Children are matched by name: hand and foot keep places 0 and 1 from the template, and hat,
    // which matches neither, is added after them.
    EXPECT_EQ(b->childAt(2)->name(), "hat");
}

TEST(SceneFile, EachMistakeIsOneWarningWithFileAndLineAndTheRestLoads) {
    const std::pair<std::string, std::string> cases[] = {
        {"{Prob: {}}", "unknown component \"Prob\""},
        {"{Probe: {numbr: 1}}", "unknown field \"numbr\", expected one of enabled, number"},
        {"{Probe: {number: 1.5}}", "expected a whole number"},
        {"{Probe: {steps: 1}}", "expected true or false"},
        {"{Probe: [1]}", "expected a map"},
        {"{Probe: {other: nobody}}", "expected the name of an object"},
        {"{Probe: {partner: sound}}", "expected an object with the component"},
        {"{Probe: {spawns: nothing}}", "expected the path of a file"},
        {"{Sprite: {picture: nothing}}", "expected the file art/nothing.svg"},
        {"{tag: Enemi}", "unknown tag"},
        {"{layer: Enemi}", "unknown layer"},
        {"{at: [1]}", "expected [x, y]"},
        {"{rotation: .nan}", "expected a number"},
        {"{children: 3}", "expected a list"},
        {"{extends: nothing}", "expected the file templates/nothing.yaml"},
        {"word", "expected an object"},
    };
    for (const auto& [object, message] : cases) {
        ProbeWorld world;
        world.load("\n- {name: sound}\n- " + object);
        EXPECT_THAT(world.takeWarnings(), ElementsAre(AllOf(StartsWith("test1.yaml:3: "), HasSubstr(message))));
        EXPECT_TRUE(world.find("sound"));
    }
}

TEST(SceneFile, CyclesAndBrokenFilesAreReportedAndHarmless) {
    const std::pair<std::string, std::string> cases[] = {
        {"children: [{extends: bad}]", "expected no cycle"},
        {"children: [{name: a}\ntag: [", "end of sequence"},
        {"children: &loop [{children: *loop}]", "too deep"},
        {"tag: Enemy\ntag: Boss", "stands twice"},
    };
    for (const auto& [text, message] : cases) {
        ProbeWorld world;
        world.write("templates/bad.yaml", text);
        world.load("[{extends: bad}]");
        world.step();
        // Other warnings may come along, so only one of them has to fit.
        EXPECT_THAT(world.takeWarnings(),
                    testing::Contains(AllOf(StartsWith("templates/bad.yaml:"), HasSubstr(message))));
    }
}

TEST(SceneFile, TemplatesThatMultiplyWithoutEndAreCutShort) {
    ProbeWorld world;
    // Each level asks for the next one twice, so 30 levels would make 2^30 leaves, over a billion
    // objects. Loading has to give up long before that, and with a single warning.
    constexpr int levels = 30;
    for (int level = 0; level < levels; ++level) {
        const std::string next = join("{extends: level", level + 1, "}");
        world.write(join("templates/level", level, ".yaml"), join("children: [", next, ", ", next, "]"));
    }
    world.write(join("templates/level", levels, ".yaml"), "name: leaf");
    world.load("[{extends: level0}]");
    EXPECT_THAT(world.takeWarnings(), ElementsAre(HasSubstr("too many templates")));
}

TEST(SceneFile, AClipWithoutANameIsHarmless) {
    ProbeWorld world;
    world.write("animation/odd.yaml", R"({states: [{clip: ""}], clips: {"": {length: 1, loop: true}}})");
    world.load("[{Animator: {animation: odd}}]");
    // Nothing is compared here; the test holds if loading and both steps finish.
    world.step(2);
}

TEST(SceneFile, LoadsByIndexOrNameAtTheFramesEndAndRefusesWhatIsNoScene) {
    ProbeWorld world;
    world.write("scenes/90_attic.yaml", "children: [{name: attic, Probe: {}}]");
    world.write("scenes/91_cellar.yaml", "children: [{name: cellar}]");
    world->loadScene(90);
    // The change waits for the end of the frame, so until the step the attic cannot be found.
    EXPECT_FALSE(world.find("attic"));
    world.step();
    EXPECT_EQ(world->sceneIndex(), 90);
    EXPECT_EQ(world->sceneAskedBy(), nullptr);
    world.probe("attic").loadScene("cellar");
    // A refused request must not displace the one already waiting: the cellar still loads in this
    // step.
    world->loadScene(92);
    world.step();
    EXPECT_TRUE(world.find("cellar") && !world.find("attic"));
    EXPECT_EQ(world->sceneAskedBy()->name, "Probe");
    EXPECT_THAT(world.takeWarnings(), ElementsAre("There is no scene 92"));
}

}  // namespace
