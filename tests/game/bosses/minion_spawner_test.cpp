/*
 * Checks when the two kinds of spawner release their minions and how these are equipped. place()
 * builds a stage with one spawner of the named type, and countAfter() lets time pass and then
 * counts by tag, so the times of successive calls in a test add up.
 */
#include "game/bosses/common/minion_spawner.h"

#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_health.h"
#include "support/tiny_game.h"

namespace game {
namespace {

class Minions : public testing::Test, public testing_support::TinyGame {
protected:
    MinionSpawner& place(const std::string& type) {
        std::string fields;
        for (const int number : {1, 2, 3, 4, 5}) fields += engine::join("Vosktoid", number, ": enemies/minion, ");
        begin(1, "[{name: Spawner, at: [40, -3], " + type + ": {" + fields + "}}]");
        return get<MinionSpawner>("Spawner");
    }
    std::size_t countAfter(float seconds) {
        run(seconds);
        return world().findAllByTag(tag::Vosktoid).size();
    }
};

TEST_F(Minions, PelktellosWaveComesOneByOneAndSpreadsOverTheRings) {
    MinionSpawner& spawner = place("VosktoidSpawn");
    spawner.spawner3();
    EXPECT_FALSE(spawner.waveIsGone());
    // The totals are 0.4, 0.9 and 1.1 seconds, with one more minion at each.
    EXPECT_EQ(countAfter(0.4F), 1U);
    EXPECT_EQ(countAfter(0.5F), 2U);
    EXPECT_EQ(countAfter(0.2F), 3U);
    EXPECT_EQ(spawner.Vosktiod1Cheker.component<EnemyMovement>()->DescideNo, ring::far);
    EXPECT_EQ(spawner.Vosktiod2Cheker.component<EnemyMovement>()->DescideNo, ring::middle);
    spawner.spawner2();
    EXPECT_EQ(countAfter(0.6F), 5U);
}

TEST_F(Minions, TheLandlordsWaveIsAPairAndHisLoneMinionIsLate) {
    MinionSpawner& spawner = place("MegaMindSpawn");
    spawner.spawner3();
    // The same call that gives three minions above gives two here.
    EXPECT_EQ(countAfter(2), 2U);
    EXPECT_TRUE(spawner.Vosktiod1Cheker.component<aiHealthManager>()->CanDrop);
    EXPECT_FALSE(spawner.Vosktiod2Cheker.component<aiHealthManager>()->CanDrop);
    spawner.spawner();
    // The lone minion arrives between 2.9 and 3.1 seconds after the call.
    EXPECT_EQ(countAfter(2.9F), 2U);
    EXPECT_EQ(countAfter(0.2F), 3U);
}

}  // namespace
}  // namespace game
