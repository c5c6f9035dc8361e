// The ways out of the shipped scenes and back into them, as a player takes them.

#include "game/frontend/pause/pause_menu.h"
#include "menu_game.h"

namespace {

using engine::Key;
using testing_support::MenuGame;

// Needs the title scene to be loaded. A failed ASSERT leaves only this helper, and the caller
// carries on with its own check of the scene.
void pressContinue(MenuGame& game, int players) {
    ASSERT_EQ(game->sceneIndex(), 0);
    game.run(0.5F);
    EXPECT_EQ(game.track(), "music/menu");
    game.touch(players == 1 ? "Continue One" : "Continue Two");
}

/// Nothing of the scene that was left covers, stops, quietens or zooms the street.
void expectPlayableStreet(MenuGame& game, int scene, int players) {
    ASSERT_EQ(game->sceneIndex(), scene);
    game.run(1);
    EXPECT_EQ(game.timeScale(), 1);
    EXPECT_EQ(game.mode().isMultiplayer, players == 2);
    EXPECT_EQ(game.get<engine::AudioSource>("Music Manager").volume, 1);
    EXPECT_FALSE(game->findByTag(game::tag::black));
    EXPECT_FALSE(game.gameOver().isOpen());
    EXPECT_TRUE(game->findByTag(game::tag::Hud));
    EXPECT_EQ(game.state().p1currentLives, 3);
    for (int player = 0; player < players; ++player) EXPECT_TRUE(game.fighter(player).movement->isEnabled());

    // Pausing once and resuming shows that the menu works in this scene too. The tag lookup finds
    // no HUD while the pause has it switched off.
    game.press(Key::Escape);
    EXPECT_TRUE(game::PauseMenu::Instance->isPaused);
    EXPECT_FALSE(game->findByTag(game::tag::Hud));
    game.press(Key::Escape);
    EXPECT_TRUE(game->findByTag(game::tag::Hud));
}

TEST(Journey, LeavingAVideoAQuizOrABossIntroContinuesInAPlayableStreet) {
    // Each pair is the scene left and the scene where Continue goes on. Most lead back to an
    // earlier street, 12 and 13 both to 11, but 14 goes forward to 15.
    const std::pair<int, int> leftAndContinued[]{{10, 9}, {12, 11}, {13, 11}, {14, 15}, {26, 25}, {38, 37}};
    for (const int players : {1, 2}) {
        // One game runs through all the pairs, so anything a scene leaves behind would show in the
        // next round.
        MenuGame game;
        for (const auto& [left, continued] : leftAndContinued) {
            SCOPED_TRACE(engine::join(players, " leaving scene ", left));
            game.beginAt(left, players);
            game.run(1);
            game.press(Key::Escape);
            game.touch("Paused/Main Menu");
            pressContinue(game, players);
            expectPlayableStreet(game, continued, players);
        }
    }
}

TEST(Journey, BothWaysFromAGameOverLeadToAPlayableStreet) {
    for (const int players : {1, 2}) {
        MenuGame game;
        game.beginAt(16, players);
        // The second retry shows that going through the menu in between doesn't spoil it.
        for (const bool retries : {true, false, true}) {
            SCOPED_TRACE(engine::join(players, retries ? " retrying" : " continuing"));
            // Health is capped at 1 so that one hit is enough, and a round a second uses up the
            // lives. The limit of 60 keeps a game that never ends from hanging the test; the
            // ASSERT below catches it.
            for (int second = 0; second < 60 && !game.gameOver().isOpen(); ++second) {
                for (int player = 0; player < players; ++player) {
                    if (const auto health = game.fighter(player).health) {
                        health->CurrentHealth = std::min(health->CurrentHealth, 1);
                        health->BasicAttackDamage();
                    }
                }
                game.run(1);
            }
            ASSERT_TRUE(game.gameOver().isOpen());
            game.run(1);
            game.touch(retries ? "Game Over/Retry" : "Game Over/Exit");
            if (!retries) pressContinue(game, players);
            expectPlayableStreet(game, 16, players);
        }
    }
}

}  // namespace
