/*
 * Loads bundles inside a routine and checks that objects appear only after some frames, and that a
 * missing or broken bundle creates nothing.
 */
#include "engine/data/asset_bundle.h"

#include "support/witness.h"

namespace engine {
namespace {

using namespace testing_support;

Routine createYardFrom(World& world, std::string name) {
    AssetBundle bundle(world);
    // The name is taken by value, so it stays alive in the coroutine's frame during this wait.
    co_await bundle.load(name);
    world.create(bundle.asset("Yard"));
    bundle.unload();
}

TEST(AssetBundle, LoadsOverSeveralFramesAndABadOneGivesNothing) {
    TinyWorld tiny(componentsWithWitness());
    tiny.write("streaming/good.yaml", "Yard: {children: [{name: Crate}]}");
    tiny.write("streaming/broken.yaml", "Yard: {children: [");
    tiny.load("- {name: Loader, Witness: {}}");
    auto& loader = tiny.get<Witness>("Loader");

    loader.start(createYardFrom(tiny.world(), "missing"));
    loader.start(createYardFrom(tiny.world(), "broken"));
    tiny.run(1);
    // The missing and the broken bundle together may warn only once.
    EXPECT_EQ(tiny.takeWarnings().size(), 1U);

    loader.start(createYardFrom(tiny.world(), "good"));
    EXPECT_FALSE(tiny->findByName("Yard(Clone)"));
    tiny.run(1);
    EXPECT_TRUE(tiny->findByName("Yard(Clone)").child("Crate"));
}

}  // namespace
}  // namespace engine
