/*
 * Composes small scenes and checks which pictures are drawn, in what order and where. Later items
 * lie in front of earlier ones. The pictures have names of one letter, so a drawing order reads as
 * a word: in "cab" c is at the back. Places are in pixels, 72 to a unit, with y pointing up and
 * the world's origin at (640, 360).
 */
#include "engine/render/compose.h"

#include <gmock/gmock.h>

#include "engine/render/ghost_trail.h"
#include "engine/render/painter.h"
#include "support/tiny_world.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;

struct Compose : testing::Test {
    Compose() {
        // One unit wide and two high, standing on the middle of its foot.
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
            world.write(join("art/", name, ".svg"), R"(<svg viewBox="-36 -144 72 144"/>)");
        }
    }

    std::vector<Quad> quads() {
        std::vector<Quad> found;
        for (const DrawItem& item : composeScene(world.world(), Rect::around({}, screenSize / 72))) {
            found.push_back(std::get<Quad>(item));
        }
        return found;
    }
    std::string order() {
        std::string names;
        for (const Quad& quad : quads()) names += quad.picture.text();
        return names;
    }

    TinyWorld world{engineComponents()};
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(distance(actual, expected), 0.01F) << actual.x << ", " << actual.y;
}

TEST_F(Compose, SortsByLayerThenOrderThenPlaceInTheFile) {
    world.load(R"(
      - {Sprite: {picture: a, layer: Foreground, order: -9}}
      - {at: [0, -3], Sprite: {picture: b, layer: Street, order: 1}}
      - {at: [0, -3], Sprite: {picture: c, layer: Street}}
      - {Sprite: {picture: d, layer: Street}}
      - {Sprite: {picture: e, enabled: false}}
      - {active: false, Sprite: {picture: f}})");
    // On the Street layer equal orders keep the file's sequence even though c stands lower than d,
    // and the order of -9 counts only within Foreground.
    EXPECT_EQ(order(), "cdba");
}

TEST_F(Compose, TheLowerActorIsInFrontWithAllThatBelongsToIt) {
    world.load(R"(
      - {name: near, at: [0, -3], Sprite: {picture: a}, children: [{at: [0, 3], Sprite: {picture: b}}]}
      - {name: far, at: [0, -2], Sprite: {picture: c, order: 5}}
      - {at: [0, 2], Sprite: {picture: d, anchor: near, depth: -0.1}})");
    // The child b stands higher than far but goes with its parent at -3, and d joins the same
    // group through its anchor. The order of 5 does not lift far over a lower actor.
    EXPECT_EQ(order(), "cabd");
    world.find("far")->setPosition({0, -4});
    EXPECT_EQ(order(), "abdc");
}

TEST_F(Compose, PrecedenceWinsACloseCallWithoutMovingThePicture) {
    world.load(R"(
      - {name: fighter, at: [0, -3], Sprite: {picture: a, precedence: 0.3}, children: [{Sprite: {picture: b}}]}
      - {name: foe, at: [0, -3.2], Sprite: {picture: c}})");
    // Precedence makes the fighter count as standing at -3.3, in front of -3.2 but behind -3.4.
    EXPECT_EQ(order(), "cab");
    world.find("foe")->setPosition({0, -3.4});
    EXPECT_EQ(order(), "abc");
    expectNear(quads()[0].place.origin, quads()[1].place.origin);
}

TEST_F(Compose, PlacesPicturesByTheirPivotAndLeavesOutWhatIsOffScreen) {
    world.load(R"(
      - {at: [1, 1], Sprite: {picture: a, layer: Sky, flipX: true}}
      - {at: [-100, 0], Sprite: {picture: b, tiles: 200}})");
    const std::vector<Quad> drawn = quads();
    // The screen is 17.8 units wide. Tiles are centred on whole units, so those from -9 to 9 touch
    // it, 19 of the 200.
    ASSERT_EQ(drawn.size(), 1 + 19);
    // Flipped, the picture's left edge lies 36 to the right of its pivot instead of to the left.
    expectNear(drawn[0].place.point({0, 0}), {640 + 72 + 36, 360 + 72});
    expectNear(drawn[0].place.point({1, 1}), {640 + 72 - 36, 360 + 72 + 144});
    expectNear(drawn[1].place.point({1, 0}), drawn[2].place.point({0, 0}));
}

TEST_F(Compose, CutsAPieceOutOfASheet) {
    std::vector<DrawItem> items;
    Painter::onScreen(world->assets(), items).piece("a", {{0, -144}, {36, -108}}, {0, -108}, Transform::of({100, 100}));
    const auto& quad = std::get<Quad>(items.at(0));
    // The sheet's y points down and the source's y points up: the top 36 of 144 become 0.75 to 1.
    expectNear(quad.source.min, {0.5F, 0.75F});
    expectNear(quad.source.max, {1, 1});
    expectNear(quad.place.point({0, 0}), {100, 100});
    expectNear(quad.place.point({1, 1}), {136, 136});
}

TEST_F(Compose, ADamagedPictureWarnsOnceAndDrawsNothing) {
    world.write("art/a.svg", R"(<svg viewBox="0 0 )");
    world.load("[{Sprite: {picture: a}}, {Sprite: {picture: b}}]");
    // Drawn twice on purpose, since the second time must not warn again.
    EXPECT_EQ(order() + order(), "bb");
    EXPECT_THAT(world.takeWarnings(), ElementsAre(testing::HasSubstr("art/a.svg")));
}

TEST_F(Compose, AGhostTrailStaysBehindAndFades) {
    world.load("[{name: runner, Sprite: {picture: a}, GhostTrail: {}}]");
    world.step();
    world.find("runner")->setPosition({3, 0});
    const std::vector<Quad> drawn = quads();
    ASSERT_EQ(drawn.size(), 2);
    expectNear(drawn[1].place.origin - drawn[0].place.origin, {3 * 72, 0});

    world.run(2);
    EXPECT_LT(quads().size(), 8);
    // The ghosts are drawn oldest first, so the one at the back must be the fainter.
    EXPECT_LT(quads()[0].paint.color.a, quads()[1].paint.color.a);
    world.get<GhostTrail>("runner").setEnabled(false);
    EXPECT_EQ(order(), "a");
}

}  // namespace
