/*
 * Plays one continuous run with two fighters, from the spawn through combos, a death and a respawn
 * to the next stage. The steps build on each other: health and lives changed early are read again
 * after the gate.
 */
#include "game/fighters/hud/headsup.h"
#include "stand_ins.h"

namespace {

using engine::Action;
using namespace testing_support;

TEST(TwoPlayerRun, FromTheSpawnThroughCombosAndADeathToTheNextStage) {
    TinyGame game(componentsWith<Dummy>());
    game.writeStage(3);
    game.begin(2, "[{name: Gate, at: [20, -3], Gate: {scenenumber: 3}}, " + dummyAhead + "]");
    EXPECT_EQ(game.body(0)->position(), (engine::Vec2{4, -2.7F}));
    EXPECT_EQ(game.body(1)->position(), (engine::Vec2{3.5F, -3.2F}));
    EXPECT_FALSE(game.find("Black").isActive());

    for (const auto& [player, attack] : {std::pair{0, Action::Punch}, {1, Action::Kick}}) {
        for (int press = 0; press < 3; ++press) {
            game.tap(player, attack);
            game.run(0.35F);
        }
        EXPECT_EQ(game.fighter(player).combat->hits, 3);
    }
    // Each fighter's combo is two basic hits and a knock-down, one after the other.
    EXPECT_EQ(game.get<Dummy>("Dummy").blows, "bbkbbk");

    const game::Fighter juno = game.fighter(1);
    // Strikes in each frame, but the shield after a fall lets only some blows count. At 10 health
    // a fall, 200 health takes 20 falls of about 1.3 seconds, well within the limit of 40.
    const auto beatJuno = [&] {
        juno.health->KnockBackAttack();
        return juno.health->CanRespawn;
    };
    ASSERT_TRUE(game.runUntil(beatJuno, 40));
    game.run(0.5F);
    EXPECT_EQ(juno.animator->clipName().text(), "death");
    ASSERT_TRUE(game.runUntil([&] { return !juno.health->CanRespawn; }, 6));
    // Leaves fighter 1 at 195, a value that can be recognised in the next stage.
    game.fighter(0).health->BasicAttackDamage();

    game.hold(1, Action::Horizontal);
    ASSERT_TRUE(game.runUntil([&] { return !game.find("HUD").isActive(); }, 5));
    ASSERT_TRUE(game.runUntil([&] { return game->sceneIndex() == 3; }, 1));
    EXPECT_TRUE(game.find("Black").isActive());
    game.run(0.5F);
    EXPECT_EQ(game.fighter(0).health->CurrentHealth, 195);
    EXPECT_EQ(game.get<engine::Text>("Juno Panel/Lives").text, "2");
    EXPECT_EQ(game.record().p2StageNo, 3);
}

}  // namespace
