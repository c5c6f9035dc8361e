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
    explicit Sitting(int players) : run({.players = players}), bot(run.world(), players, 1), tally(run.world()) {}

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

/// The shipped data with some scenes changed, as text taken out and put in.
struct ChangedScenes {
    void change(const std::string& scene, const std::string& from, const std::string& to) {
        std::string text = *shipped.read(scene);
        text.replace(text.find(from), from.size(), to);
        assets.write(scene, text);
    }

    platform::DiskFiles shipped{platform::assetFolder()};
    engine::MemoryFiles assets{&shipped};
};

TEST(CampaignOrder, IsNotOkIfAnySceneIsLeftOutOfTurnOrNotByItsOwnExit) {
    ChangedScenes outOfTurn;
    outOfTurn.change("scenes/02_row.yaml", "scenenumber: 3", "scenenumber: 4");
    outOfTurn.change("scenes/04_club_door.yaml", "scenenumber: 5", "scenenumber: 3");
    outOfTurn.change("scenes/03_row_blackout.yaml", "scenenumber: 4", "scenenumber: 5");
    ChangedScenes notByItsExit;
    notByItsExit.change("scenes/01_opening.yaml",
                        "load: {scenenumber: 2, videotime: 23.5, firstvid: true, VideoName: opening_2}",
                        "transload: {level: 2}");
    // The campaign stops where it goes wrong.
    const std::pair<ChangedScenes*, std::string> cases[] = {
        {&outOfTurn, R"({"ok":false,"scenes":[0,1,2,4])"},
        {&notByItsExit, R"({"ok":false,"scenes":[0,1,2])"},
    };
    for (const auto& [changed, beginning] : cases) {
        const std::string line = runCampaign({.assets = &changed->assets}).line();
        EXPECT_TRUE(line.starts_with(beginning)) << line;
    }
}

TEST(CampaignOrder, GoesOnAfterARetryOnlyFromWhereTheRestartTableSays) {
    // The game is lost once, five seconds into scene 3; a retry there is meant to go back to scene 2.
    // A stored stage that does not match the scene makes the retry go elsewhere.
    const std::pair<int, std::string> cases[] = {
        {3, R"({"ok":true,"scenes":[0,1,2,3,2,3,4,)"},
        {30, R"({"ok":false,"scenes":[0,1,2,3,30])"},
    };
    for (const auto& [storedStage, beginning] : cases) {
        int frames = 0;
        const auto loseOnce = [&](engine::World& world) {
            if (world.sceneIndex() != 3 || ++frames != 300) return;
            game::SaveManager::load(world)->p1StageNo = storedStage;
            game::SaveManager::load(world)->P1HasDied = true;
            game::GameOverScreen::find(world)->gameover();
        };
        const std::string line = runCampaign({}, 1, loseOnce).line();
        EXPECT_TRUE(line.starts_with(beginning)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, Campaign, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
