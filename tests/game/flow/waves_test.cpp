/*
 * Checks how spawners release their waves, how a beaten section opens the next, how boss waves
 * lead to the gate, and how template spawners make copies. Release moments are read from the
 * spawner's debug lines, and other tests watch the enemies or the spawner's own fields. beatAll
 * takes the place of a fight by hiding whatever carries the enemy tag, which a spawner takes as
 * beaten. Enemies that a wave names are placed inactive, so being active means that they were
 * released.
 */
#include <gmock/gmock.h>

#include "engine/camera/camera_rig.h"
#include "engine/ui/widget.h"
#include "game/enemies/street/street_health.h"
#include "game/flow/stage/sections/boss_waves.h"
#include "game/flow/stage/sections/section_spawners.h"
#include "game/flow/state/camera_rigs.h"
#include "support/tiny_game.h"

namespace {

using namespace game;
using testing_support::TinyGame;

/// The moments, in tenths of a second from now, at which enemies are released.
std::vector<long> releaseTimes(TinyGame& game, float seconds) {
    std::vector<long> times;
    const double began = game->clock().time();
    while (game->clock().time() < began + seconds) {
        // Emptied before each step, so a line from an earlier frame is not counted again.
        game.debugLines.clear();
        game.step();
        for (const std::string& line : game.debugLines) {
            // Rounding to tenths forgives a frame of delay: a release after 1.02 seconds gives
            // 10.2 and counts as 10.
            if (line.starts_with("Spawning Enemy: ")) times.push_back(std::lround((game->clock().time() - began) * 10));
        }
    }
    return times;
}

void beatAll(TinyGame& game) {
    for (const engine::ObjectRef& enemy : game->findAllByTag(tag::Enemy)) enemy.hide();
}

TEST(Waves, KeepTheirBeatThroughPassesAndRemovedEntries) {
    TinyGame game;
    game.begin(1, R"(
      - {name: Spawner, StageSpawner: {enabled: false, timeBetweenWaves: 0, spawnPoints: [Midpoint],
                                       waves: [{enemies: [A, B, C], count: 2, rate: 2}]}}
      - {name: A, tag: Enemy, active: false}
      - {name: B, tag: Enemy, active: false}
      - {name: C, tag: Enemy, active: false})");
    // B goes before the spawner starts, which leaves a dead entry in the middle of the wave's
    // list.
    game.find("B").remove();
    game.step();
    auto& spawner = game.get<StageSpawner>("Spawner");
    spawner.setEnabled(true);
    // Two passes over the two enemies left make four releases, a second apart at this rate.
    // Neither the removed entry nor the start of the second pass costs a beat. The last release is
    // followed by one more, so the state is still SPAWNING at 3.9 seconds and WAITING at 4.1.
    EXPECT_THAT(releaseTimes(game, 3.9F), testing::ElementsAre(0, 10, 20, 30));
    EXPECT_EQ(spawner.state, SpawnState::SPAWNING);
    game.run(0.2F);
    EXPECT_EQ(spawner.state, SpawnState::WAITING);
}

TEST(Waves, OneThatCannotRunIsSkipped) {
    // The three cases are a rate of zero, no place to spawn at, and no waves. The spawner must
    // finish in each of them and release nobody.
    for (const char* fields : {"spawnPoints: [Midpoint], waves: [{enemies: [A], count: 1, rate: 0}]",
                               "waves: [{enemies: [A], count: 1, rate: 1}]", "spawnPoints: [Midpoint]"}) {
        TinyGame game;
        game.begin(1, engine::join("[{name: A, tag: Enemy, active: false},",
                                   " {name: Spawner, StageSpawner: {timeBetweenWaves: 0.1, ", fields, "}}]"));
        EXPECT_TRUE(game.get<StageSpawner>("Spawner").isComplete) << fields;
        EXPECT_FALSE(game.find("A").isActive());
    }
}

TEST(Waves, TheGentlestSettingTakes30AtEveryReleaseButNeverTheLastPoint) {
    TinyGame game;
    game.begin(1, R"(
      - {name: StageManager, stageManager: {}}
      - {name: Far, at: [60, -3]}
      - {name: Spawner, StageSpawner: {enabled: false, timeBetweenWaves: 0, spawnPoints: [Far], ActivateDrop: true,
                                       waves: [{enemies: [A], count: 4, rate: 2}]}}
      - {name: A, extends: enemies/punk, active: false, aiHealthManager: {InitialHealth: 100}})");
    game.record().Difficulty = 0;
    game.get<StageSpawner>("Spawner").setEnabled(true);
    // Releases come a second apart from the start, so the half second puts each reading midway
    // between two of them.
    game.run(0.5F);
    // Each release takes 30 off: 100 becomes 70, 40 and 10. The fourth would give -20 but stops at
    // 1.
    for (const int health : {70, 40, 10, 1}) {
        EXPECT_EQ(game.get<aiHealthManager>("A").CurrentHealth, health);
        game.run(1);
    }
    EXPECT_TRUE(game.get<aiHealthManager>("A").CanDrop);
}

TEST(Sections, EachOpensTheNextMovesTheBoundsAndSaysGo) {
    TinyGame game;
    game.writeScene(3, "stage/street", R"(
      - name: Section 1
        Collider: {size: [16, 6], offset: [16, -3]}
        StageSpawner: {waves: [{enemies: [A], count: 1, rate: 5}]}
        children: [{name: A, tag: Enemy, active: false}])");
    game.openMenu();
    game.launcher().Singleplayer(3);
    game.run(4);
    EXPECT_FALSE(game.find("A").isActive()) << "nobody has walked into the section yet";
    game.hold(0, engine::Action::Horizontal);
    game.run(8);
    // The section's collider is 16 wide around x 16 and so ends at 24. The fighter is held there
    // while the enemy stands, however long he walks.
    EXPECT_LT(game.body(0)->position().x, 24);
    ASSERT_TRUE(game.find("A").isActive());

    beatAll(game);
    ASSERT_TRUE(game.runUntil([&] { return game.get<engine::Canvas>("GO").isEnabled(); }, 1.2F));
    EXPECT_FALSE(game.find("Section 1").isActive());
    EXPECT_TRUE(game.get<StageSpawner>("Section 2").ActivateDrop);
    EXPECT_TRUE(game.get<engine::Collider>("Gate").isEnabled());
    // The camera has to change over to the second section's bounds, or it would stay confined to
    // the finished one.
    EXPECT_EQ(findModeRig(game.world())->confiner.get(), &game.get<engine::Collider>("Bounds 2"));
    game.letGo(0, engine::Action::Horizontal);
    game.run(3.1F);
    EXPECT_FALSE(game.get<engine::Canvas>("GO").isEnabled());
}

TEST(BossWaves, WaitForTheBossAndAStrayEnemyOnlyDelaysTheVictory) {
    TinyGame game;
    game.begin(1, R"(
      - {name: Zoem, tag: ZoemDorv}
      - {name: A, tag: Enemy, active: false}
      - {name: Stray, tag: Enemy, active: false}
      - name: Spawner
        WaveSpawner: {DODGY: true, timeBetweenWaves: 0.5, spawnPoints: [Midpoint], vic: Victory Banner, GateOB: Gate,
                      waves: [{enemies: [A], count: 1, rate: 10}]})");
    const auto& spawner = game.get<WaveSpawner>("Spawner");
    const auto beatUntilWave = [&](int wave) {
        // The comma hides the enemies first and then compares, so each one is beaten on the first
        // look after its release.
        return game.runUntil([&] { return beatAll(game), spawner.Wav == wave; }, 15);
    };
    // The enemies are beaten at once, yet the second wave does not come in 15 seconds while the
    // boss is there.
    EXPECT_FALSE(beatUntilWave(2));
    game.find("Zoem").remove();
    ASSERT_TRUE(beatUntilWave(6));
    // Nothing calls beatAll during the next three seconds, so the stray holds the waves up. The
    // following wait hides it, and the count goes on to 7.
    game.find("Stray").show();
    game.run(3);
    EXPECT_FALSE(game.find("Gate").isActive());
    ASSERT_TRUE(beatUntilWave(7));
    game.run(1.6F);
    EXPECT_TRUE(game.find("Gate").isActive());
}

TEST(TemplateSpawners, MakeNewEnemies) {
    TinyGame game;
    // Each template has its own tag, so the copies made by the two spawners can be counted apart.
    game.write("templates/dummy.yaml", "tag: Enemy");
    game.write("templates/other.yaml", "tag: Range");
    game.begin(1, R"(
      - {SpawnEnemy: {enemy: other, InstanciateEnemies: true, AllowedEnemyNo: 3}}
      - {SingleStageSpawner: {timeBetweenWaves: 0, spawnPoints: [Midpoint], waves: [{enemies: [dummy], count: 2, rate: 5}]}})");
    // One more than AllowedEnemyNo: a limit of 3 still lets a fourth be made.
    EXPECT_EQ(game->findAllByTag(tag::Range).size(), 4U);
    // Asserted because the next line dereferences the first enemy found.
    ASSERT_EQ(game->findAllByTag(tag::Enemy).size(), 2U);
    EXPECT_EQ(game->findByTag(tag::Enemy)->position(), game.find("Midpoint")->position());
}

}  // namespace
