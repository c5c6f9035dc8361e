/*
 * Plays scene 2 with the bot after dropping two items near the start, and passes only if the run
 * is ok and the taxi's special was seen.
 */
#include <gtest/gtest.h>

#include "game/specials/items/special_item.h"
#include "playtest/run.h"

namespace {

TEST(Forager, GivesUpOnAnItemThatCannotBeTakenAndUsesOneThatCan) {
    bool placed = false;
    bool summoned = false;
    const auto watch = [&](engine::World& world) {
        // The exchange runs only once a player exists, so the items are placed exactly once.
        if (world.findByTag(game::tag::Player) && !std::exchange(placed, true)) {
            world.create(world.templateAt("items/specials/kim"), {5, -2}).component<game::sppu>()->specialNUM = 0;
            world.create(world.templateAt("items/specials/taxi"), {7, -4});
        }
        summoned = summoned || world.findByName("Taxi Special(Clone)");
    };
    EXPECT_TRUE(playtest::runScene({.scene = "2", .bot = true, .afterFrame = watch}).ok());
    EXPECT_TRUE(summoned);
}

}  // namespace
