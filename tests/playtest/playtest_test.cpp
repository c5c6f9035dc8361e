/*
 * Tests the automatic players and the data check by running whole games in this process. Most
 * tests describe a run in options, let a bot or monkey play it, and judge the report by ok() or by
 * the text of line(). An afterFrame callback reaches into the world during play to force a loss or
 * a wrong way out, which shows that the verdict depends on how a scene is left.
 */
#include <gtest/gtest.h>

#include "engine/input/devices.h"
#include "game/flow/state/game_over_screen.h"
#include "game/flow/state/save_manager.h"
#include "game/frontend/pause/pause_menu.h"
#include "playtest/check.h"
#include "playtest/monkey.h"
#include "playtest/replay.h"
#include "playtest/run.h"

namespace {

using namespace playtest;

TEST(ShippedData, HasNoMistakes) { EXPECT_TRUE(checkData().ok()); }

TEST(Run, OneSeedGivesOneRunAndAnotherSeedAnother) {
    const auto play = [](std::uint64_t seed) {
        const std::string line = runScene({.game = {.players = 2, .seed = seed}, .scene = "2", .bot = true}).line();
        // Compares from the hash onwards, so that nothing printed before it can make two runs
        // differ. A line without a hash would throw here.
        return line.substr(line.find("state_hash"));
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Run, TheBotIsNotOkUnlessItLeavesByTheExit) {
    EXPECT_FALSE(runScene({.scene = "2", .seconds = 5, .bot = true}).ok());
}

/// Does something once, after five seconds of play.
std::function<void(engine::World&)> afterFiveSeconds(std::function<void(engine::World&)> deed) {
    // The count lives in the closure, so each run gets its own, and the deed happens at frame 300
    // alone: 5 seconds of 60 frames.
    return [deed, frame = 0](engine::World& world) mutable {
        if (++frame == 300) deed(world);
    };
}

TEST(Run, TheBotIsNotOkIfTheStreetIsLeftAnyWayButItsGate) {
    const std::vector<std::pair<std::string, std::function<void(engine::World&)>>> ways{
        {"the pause menu's way to the main menu", [](engine::World&) { game::PauseMenu::Instance->Exit(); }},
        {"the game-over screen's way to the main menu",
         [](engine::World& world) {
             game::GameOverScreen::find(world)->gameover();
             game::GameOverScreen::find(world)->Exit();
         }},
        {"a load that no component asked for", [](engine::World& world) { world.loadScene(3); }},
    };
    for (const auto& [way, deed] : ways) {
        const Report report = runScene({.scene = "2", .bot = true, .afterFrame = afterFiveSeconds(deed)});
        EXPECT_FALSE(report.ok()) << way;
    }
}

TEST(Run, TheBotIsNotOkIfAComponentOfTheStreetLoadsTheNextScene) {
    const platform::DiskFiles shipped(platform::assetFolder());
    engine::MemoryFiles assets(&shipped);
    const std::string street = "scenes/02_row.yaml";
    // The added entry loads scene 3, the same one the gate leads to, so only the cause of the load
    // can tell the two apart. The text has to keep the indentation of the list that ends the file.
    assets.write(street, *shipped.read(street) + "  - {name: Shortcut, transload: {level: 3}}\n");
    EXPECT_FALSE(runScene({.game = {.assets = &assets}, .scene = "2", .bot = true}).ok());
}

TEST(Run, TheBotMayRetryAfterAGameOverAndPlayOnToTheExit) {
    const auto loseTheGame = [](engine::World& world) {
        game::SaveManager::load(world)->P1HasDied = true;
        game::GameOverScreen::find(world)->gameover();
    };
    // The restart table sends a retry in scene 3 back to scene 2, whose gate leads to 3 again.
    const std::string line = runScene({.scene = "3", .bot = true, .afterFrame = afterFiveSeconds(loseTheGame)}).line();
    // The way is 3, lost, 2 by the retry, 3 by the gate, then 4 by the gate.
    EXPECT_TRUE(line.starts_with(R"({"ok":true,"scene":4,"left_by":"Gate")")) << line;
    EXPECT_NE(line.find(R"("retries":1)"), std::string::npos) << line;
}

TEST(Replay, FeedsEachLineAtItsTimeAndNamesThoseThatItCannotRead) {
    // The lines are out of order on purpose: d must go down at 1 and up at 2 although the file
    // names them the other way round. The comment line is not a bad line.
    Replay replay("2 up d\n# comment\n1 down d\n3 wiggle\n");
    EXPECT_EQ(replay.badLines(), std::vector<std::string>{"3 wiggle"});
    engine::Devices devices;
    for (const auto& [seconds, held] : {std::pair{0.5F, false}, {1.F, true}, {2.F, false}}) {
        replay.feed(devices, seconds);
        devices.beginFrame();
        EXPECT_EQ(devices.key(engine::Key::D).held, held) << seconds;
    }
}

TEST(Monkey, BreaksNothingFromTheMenuOrInAnyScene) {
    EXPECT_TRUE(runMonkey({.seconds = 60}).ok());
    // This game is never stepped; it only supplies the list of scenes.
    GameRun run({});
    for (const auto& [scene, file] : run.world().assets().catalog().scenes) {
        // Even scenes get one player and odd ones two, so scene 4 is played alone and scene 5 by a
        // pair.
        EXPECT_TRUE(runMonkey({.game = {.players = 1 + scene % 2}, .scene = std::to_string(scene), .seconds = 15}).ok())
            << file;
    }
}

TEST(Monkey, NeverLeavesTheBotStuckInAStreetABossFightOrAQuiz) {
    for (const int scene : {2, 10, 12, 38}) {
        // Scenes 2 and 10 are played by two, 12 and 38 by one.
        const GameOptions game{.players = scene < 12 ? 2 : 1};
        EXPECT_TRUE(runMonkey({.game = game, .scene = std::to_string(scene), .seconds = 120, .bot = true}).ok());
    }
}

}  // namespace
