/*
 * Follows a game through its ends and new beginnings: the last lives lost, a retry at the
 * checkpoint, the way out to the menu and on again, and what is saved meanwhile. The helpers build
 * on each other: a stage has to be running before loseLastLives, which waits for the game-over
 * screen, and that screen must be open before keys are pressed on it. Lives and stages live in
 * three places, the running state, the record and the stored preferences, and several tests check
 * which of them wins.
 */
#include <malloc.h>

#include "engine/storage/preferences.h"
#include "game/flow/state/restart_table.h"
#include "support/tiny_game.h"

namespace {

using engine::Key;
using testing_support::TinyGame;

void loseLastLives(TinyGame& game) {
    // With one life left, zero health ends the game. Both counts are set whatever the number of
    // players, but health is touched only where a body exists, as a one-player game has no second
    // fighter.
    game.state().p1currentLives = game.state().p2currentLives = 1;
    for (const int player : {0, 1}) {
        if (game.body(player)) game.fighter(player).health->CurrentHealth = 0;
    }
    ASSERT_TRUE(game.runUntil([&] { return game.gameOver().isOpen(); }, 3));
    game.run(1);
}

void press(TinyGame& game, Key key) {
    // The key goes down and up before the one step, so the press has to be noticed although the
    // key is no longer held when the frame runs.
    game->input().devices().setKey(key, true);
    game->input().devices().setKey(key, false);
    game.step();
}

/// What the real menu does as it starts.
void endGameMode(TinyGame& game) {
    const auto gm = game::GameManager::find(game.world());
    gm->isMenu = true;
    gm->isSinglePlayer = gm->isMultiplayer = false;
}

void exitToMenu(TinyGame& game) {
    // The screen opens on Retry, where Enter alone would begin again, so Down has to come first to
    // reach the exit.
    press(game, Key::Down);
    game.step(3);
    press(game, Key::Enter);
    ASSERT_EQ(game->sceneIndex(), 0);
    endGameMode(game);
    game.step();
}

/// A game that has reached stage 12, whose checkpoint is 11.
void reachStageTwelve(TinyGame& game, int players) {
    // Both stages are written because a retry from 12 loads 11.
    game.writeStage(11);
    game.writeStage(12);
    game.begin(players);
    game->loadScene(12);
    // The wait takes the stage past its first second, in which the record overwrites the running
    // state. Lives set to 1 before then would go back to the saved number.
    game.run(1.5F);
}

TEST(RestartTable, LeadsToTheCheckpoints) {
    // Each pair is a stage and the scene it restarts from. The scene may lie ahead of the stage,
    // as 15 does for 14, and stages may share one, as 9 and 10 do, so the table cannot be replaced
    // by rounding down.
    const std::pair<int, int> cases[]{{1, 1},   {4, 2},   {6, 5},   {9, 9},   {10, 9},  {13, 11}, {14, 15}, {18, 16},
                                      {19, 18}, {20, 20}, {23, 24}, {26, 25}, {31, 31}, {32, 33}, {36, 33}, {40, 37}};
    for (const auto& [stage, scene] : cases) EXPECT_EQ(game::restartScene(stage), scene) << stage;
}

TEST(GameOver, RetryBeginsAfreshAtTheCheckpoint) {
    for (const int players : {1, 2}) {
        TinyGame game;
        reachStageTwelve(game, players);
        loseLastLives(game);
        EXPECT_EQ(game.timeScale(), 0.001F);
        EXPECT_FALSE(game.find("HUD").isActive());
        press(game, Key::Enter);
        game.run(2);
        EXPECT_EQ(game->sceneIndex(), 11);
        EXPECT_EQ(game.timeScale(), 1);
        EXPECT_FALSE(game.gameOver().isOpen());
        EXPECT_EQ(game.state().p1currentLives, 3);
        // The last fighter is looked at, so with two players it is the partner who must have come
        // back at 200 as well.
        EXPECT_EQ(game.fighter(players - 1).health->CurrentHealth, 200);
    }
}

TEST(GameOver, ExitThenContinueReplaysTheStageItselfWithALivingFighter) {
    TinyGame game;
    reachStageTwelve(game, 1);
    loseLastLives(game);
    exitToMenu(game);
    game.launcher().ContinueSingleplayer();
    game.run(1);
    // A retry after the same loss would load 11. Leaving and continuing keeps to 12, as the
    // launcher does once fighter one has died.
    EXPECT_EQ(game->sceneIndex(), 12);
    EXPECT_TRUE(game.find("Rook Panel/Alive").isActive());
}

TEST(GameOver, TwoPlayersWhoFellTogetherCanExitAndStartAgain) {
    TinyGame game;
    game.writeScene(1, "kept/all", "[]");  // Like the opening, it has no stage set-up.
    game.begin(2);
    loseLastLives(game);
    exitToMenu(game);
    game.launcher().Multiplayer(1);
    game.run(1);
    EXPECT_FALSE(game.gameOver().isOpen());
}

TEST(GameOver, LeavingTheScreenOpenCostsNoMemory) {
    for (const int players : {1, 2}) {
        TinyGame game;
        game.begin(players);
        loseLastLives(game);
        // Counts the heap bytes in use once the screen is open, so its own set-up is left out.
        // Growth of 100,000 bytes in 120 seconds would be thirty times that, 3,000,000, in an
        // hour.
        const std::size_t before = mallinfo2().uordblks;
        game.run(120);
        EXPECT_LT(mallinfo2().uordblks, before + 100'000) << "which would be 3 MB in an hour";
    }
}

TEST(GameLauncher, ContinueAppliesTheRestartTableUnlessFighterOneHasDied) {
    for (const auto& [hasDied, scene] : {std::pair{false, 11}, {true, 12}}) {
        TinyGame game;
        reachStageTwelve(game, 2);
        endGameMode(game);
        game.openMenu();
        game.record().P1HasDied = hasDied;
        // A state other than NONE is planted, so the last check shows that continuing clears it.
        game.record().P1currentState = game::PUSTATE::TAXI;
        game.launcher().ContinueMultiPlayer();
        game.step();
        EXPECT_EQ(game->sceneIndex(), scene);
        EXPECT_EQ(game.record().P1currentState, game::PUSTATE::NONE);
    }
}

TEST(GameLauncher, AStoredStageThatIsNoSceneLeavesThePlayerInTheMenu) {
    for (const int stored : {-4, 999}) {
        TinyGame game;
        game->preferences().setInt("p1current", stored);
        game.openMenu();
        // A fighter marked as dead makes the launcher use the stored number as it is, without the
        // restart table in between.
        game.record().P1HasDied = true;
        game.launcher().ContinueSingleplayer();
        game.step();
        // The one load is that of the menu itself, so the bad number started no second one.
        EXPECT_EQ(game->sceneLoads(), 1);
        EXPECT_TRUE(game::GameManager::find(game.world())->isMenu);
    }
}

TEST(StateManager, TheRecordRulesForASecondAndThenFollows) {
    TinyGame game;
    game.writeStage(2);
    game.openMenu();
    game.launcher().Singleplayer(2);
    game.run(0.5F);
    // Half a second in, the record still rules: the 1 set here is 3 again after one step.
    game.state().p1currentLives = 1;
    game.step();
    EXPECT_EQ(game.state().p1currentLives, 3);
    game.run(0.6F);
    // At 1.1 seconds the record follows the running state instead, but it holds no more than 5
    // lives, so 6 is saved as 5.
    game.state().p1currentLives = 6;
    game.step();
    EXPECT_EQ(game.record().p1currentLivesSave, 5);
    EXPECT_EQ(game->preferences().getInt("p1current"), 2);
}

TEST(StateManager, ARecordWithoutLivesGetsThreeAndLessHealthThanANewGame) {
    TinyGame game;
    // The scene is loaded without the launcher, so nothing has filled the record and the fallback
    // applies: 3 lives and 150 health, against the 200 after a retry.
    game.load("[{extends: kept/managers, GameManager: {isMenu: false, isSinglePlayer: true}}, {extends: kept/state}]");
    EXPECT_EQ(game.state().p1currentLives, 3);
    EXPECT_EQ(game.state().p1currentHealth, 150);
}

}  // namespace
