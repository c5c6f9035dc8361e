/*
 * Builds a small world, starts a picture forecast over it and steps that to the end, collecting
 * the names it yields.
 */
#include "engine/render/picture_forecast.h"

#include <gmock/gmock.h>

#include "support/tiny_world.h"

namespace {

using namespace engine;
using namespace testing_support;

TEST(PictureForecast, NamesHiddenAndAnimatedPicturesOnceAndSurvivesRemovals) {
    TinyWorld world{engineComponents()};
    for (const char* name : {"a", "b", "c", "d"})
        world.write(join("art/", name, ".svg"), R"(<svg viewBox="0 0 9 9"/>)");
    // Picture b occurs only as a key of this clip, while a is both a key and the sprite's own
    // picture, so it could come up twice.
    world.write("animation/flip.yaml", "{states: [{clip: on}], clips: {on: {tracks: {picture: [[0, a], [1, b]]}}}}");
    world.load(R"(
      - {Sprite: {picture: a}, Animator: {animation: flip}}
      - {active: false, children: [{Sprite: {picture: c}}]}
      - {name: gone, Sprite: {picture: d}})");
    PictureForecast forecast(world.world());
    // The forecast already exists when d's object goes, so its later steps have to leave d out.
    world.find("gone")->remove();
    world.world().settle();

    std::vector<std::string> names;
    while (!forecast.isDone()) {
        if (const auto picture = forecast.step()) names.push_back(picture->string());
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("a", "b", "c"));
}

}  // namespace
