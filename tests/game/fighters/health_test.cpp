/*
 * Checks what blows cost, how long a fighter is shielded afterwards, and how deaths, lives and
 * stage changes fit together. Damage is dealt by calling the health methods or by setting the
 * health, and the tests then watch the `Invulnarable` and `CanRespawn` flags to time recovery and
 * respawn. Lives are kept in the game state, which outlasts a scene, so two tests load the stage
 * again to see what carries over.
 */
#include "stand_ins.h"

namespace {

using namespace testing_support;

TEST(FighterHealth, DifficultySetsWhatABlowCostsAndAReactionShieldsFromTheNext) {
    struct Case {
        int difficulty, basic, knockDown;
    };
    // Difficulties 0 and 1 cost the same. At 2, one basic blow and one knock-down take a fighter
    // from 200 to 190 and then to 175.
    for (const Case row : {Case{0, 5, 10}, {1, 5, 10}, {2, 10, 15}}) {
        TinyGame game;
        game.begin(2);
        game.record().Difficulty = row.difficulty;
        for (const int player : {0, 1}) {
            game.step();
            const game::Fighter fighter = game.fighter(player);
            fighter.combat->hits = 1;
            fighter.health->BasicAttackDamage();
            // Lands during the reaction to the first blow and must cost nothing.
            fighter.health->BasicAttackDamage();
            EXPECT_EQ(fighter.health->CurrentHealth, 200 - row.basic);
            // The index doubles as the expected count: 0 for fighter 1, whose combo is lost, and 1
            // for fighter 2, who keeps it.
            EXPECT_EQ(fighter.combat->hits, player) << "only fighter 1 loses the combo";
            // Lets the first reaction end; otherwise its shield would swallow the knock-down too.
            game.run(0.3F);

            fighter.health->KnockBackAttack();
            const double fell = game->clock().time();
            ASSERT_TRUE(game.runUntil([&] { return !fighter.health->Invulnarable; }, 2));
            EXPECT_NEAR(game->clock().time() - fell, 1.31, 0.05);
            EXPECT_EQ(fighter.health->CurrentHealth, 200 - row.basic - row.knockDown);
            EXPECT_TRUE(fighter.movement->isEnabled() && fighter.combat->isEnabled());
        }
    }
}

TEST(FighterHealth, ADeathCostsOneLifeAndEndsInARespawn) {
    for (const auto& [player, away] : {std::pair{0, 4.267}, {1, 3.9}}) {
        TinyGame game;
        game.begin(2);
        const game::Fighter fighter = game.fighter(player);
        // Less than the cheapest blow costs, so one basic hit kills.
        fighter.health->CurrentHealth = 3;
        fighter.health->BasicAttackDamage();
        game.step();
        const double died = game->clock().time();
        // `CanRespawn` is set from the death until the respawn, so the moment it clears gives the
        // time away.
        ASSERT_TRUE(game.runUntil([&] { return !fighter.health->CanRespawn; }, 6));
        EXPECT_NEAR(game->clock().time() - died, away, 0.07);
        EXPECT_EQ(player == 0 ? game.state().p1currentLives : game.state().p2currentLives, 2);
        EXPECT_EQ(fighter.health->CurrentHealth, 200);
        EXPECT_EQ(fighter.combat->currentStamina, 50);
    }
}

TEST(FighterHealth, LeavingAStageBeforeTheRespawnCostsNoSecondLife) {
    TinyGame game;
    game.begin(1);
    game.fighter().health->CurrentHealth = 0;
    game.run(1);
    // The stage is left with a saved health of 0, well before the respawn that takes about four
    // seconds. The next stage must turn that into full health without charging the death again.
    ASSERT_EQ(game.record().p1currentHealthSave, 0);
    game->loadScene(TinyGame::stage);
    game.run(2);
    EXPECT_EQ(game.fighter().health->CurrentHealth, 200);
    EXPECT_EQ(game.state().p1currentLives, 2);
}

TEST(FighterHealth, OnlyFighterOneHasTheInvulnerabilityWatchdog) {
    TinyGame game;
    game.begin(2);
    for (const int player : {0, 1}) game.fighter(player).health->Invulnarable = true;
    // The two waits close in on the limit from both sides: still set at 9.9 seconds, cleared by
    // 10.1.
    game.run(9.9F);
    EXPECT_TRUE(game.fighter(0).health->Invulnarable);
    game.run(0.2F);
    EXPECT_FALSE(game.fighter(0).health->Invulnarable);
    EXPECT_TRUE(game.fighter(1).health->Invulnarable);
}

TEST(FighterHealth, AFighterOutOfLivesSitsOutTheStageAndReturnsWithOne) {
    TinyGame game;
    game.begin(2);
    game.state().p2currentLives = 1;
    game.fighter(1).health->CurrentHealth = 0;
    game.run(3.5F);
    EXPECT_FALSE(game.body(1));
    EXPECT_TRUE(game.find("Juno Panel/Dead").isActive());
    // The other fighter is still alive, so the game goes on.
    EXPECT_FALSE(game.gameOver().isOpen());

    game->loadScene(TinyGame::stage);
    game.run(2);
    EXPECT_EQ(game.fighter(1).health->CurrentHealth, 200);
    EXPECT_EQ(game.state().p2currentLives, 1);
    EXPECT_FALSE(game.state().IsP2Dead);
}

}  // namespace
