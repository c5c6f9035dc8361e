#include "playtest/campaign.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/storage/preferences.h"
#include "game/flow/state/game_over_screen.h"
#include "game/flow/state/restart_table.h"
#include "game/flow/state/state_manager.h"

namespace {

using namespace playtest;
using engine::Name;

constexpr int sceneCount = 40;

/// The real game with the bot at the controls.
struct Sitting {
    explicit Sitting(int players) : run({.players = players}), bot(run.world(), players, 1) {}

    /// Presses a button and answers which scene that leads to, or -1.
    int press(Name button) { return playScene(run, bot, tally, button) ? run.world().sceneIndex() : -1; }
    void clickForASecond(Name button) {
        for (int frame = 0; frame < 60; ++frame) {
            bot.click(button);
            run.step();
        }
    }
    /// Plays until the bot is past the scene that it is in, through any retries.
    bool finishScene() {
        const int scene = run.world().sceneIndex();
        while (tally.retries < 10 && press({}) >= 0) {
            if (run.world().sceneIndex() == (scene + 1) % sceneCount) return run.warnings().empty();
        }
        return false;
    }

    GameRun run;
    Bot bot;
    Tally tally;
};

/// The parameter is the number of players.
struct Campaign : testing::TestWithParam<int> {
    /// The ways in differ only until the scene has loaded, so each scene is played to its end once.
    void expectFinishable(Sitting& sitting) {
        const int scene = sitting.run.world().sceneIndex();
        EXPECT_TRUE(!finished.insert(scene).second || sitting.finishScene()) << "scene " << scene;
    }

    std::set<int> finished;
};

TEST_P(Campaign, TheBotGoesFromTheMenuThroughEverySceneAndBack) {
    EXPECT_TRUE(runCampaign({.players = GetParam()}).ok());
}

TEST_P(Campaign, ContinueFromEveryStoredStageLeadsToASceneThatCanBeFinished) {
    const bool alone = GetParam() == 1;
    for (int stored = 0; stored < sceneCount; ++stored) {
        Sitting sitting(GetParam());
        sitting.run.world().preferences().setInt(alone ? game::onePlayerStageKey : game::twoPlayerStageKey, stored);
        sitting.run.openMenu();
        ASSERT_EQ(sitting.press(alone ? Name("Continue One") : "Continue Two"),
                  stored == 0 ? -1 : game::restartScene(stored));
        if (stored != 0) expectFinishable(sitting);
    }
}

TEST_P(Campaign, RetryFromEveryStageLeadsToASceneThatCanBeFinished) {
    for (int stage = 1; stage < sceneCount; ++stage) {
        Sitting sitting(GetParam());
        engine::World& world = sitting.run.world();
        sitting.run.startAt(std::to_string(stage));
        for (int frame = 0; frame < 5; ++frame) sitting.run.step();
        game::SaveManager::load(world)->P1HasDied = true;
        game::GameOverScreen::find(world)->gameover();
        ASSERT_EQ(sitting.press("Retry"), game::restartScene(stage));
        expectFinishable(sitting);
    }
}

TEST_P(Campaign, EveryChapterButtonStartsAGameOfTheChosenKind) {
    int chapter = 0;
    for (const int opening : {1, 7, 14, 20, 23, 28, 32}) {
        Sitting sitting(GetParam());
        sitting.run.openMenu();
        sitting.clickForASecond("Chapters");
        sitting.clickForASecond(GetParam() == 1 ? Name("Alone") : "Together");
        ASSERT_EQ(sitting.press(Name(engine::join("Chapter ", ++chapter))), opening);
        ASSERT_TRUE(sitting.finishScene());
        EXPECT_EQ(game::GameManager::find(sitting.run.world())->isMultiplayer, GetParam() == 2);
        expectFinishable(sitting);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, Campaign, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
