#include <gtest/gtest.h>

#include "engine/input/devices.h"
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
        return line.substr(line.find("state_hash"));
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Run, TheBotIsNotOkUnlessItLeavesByTheExit) {
    EXPECT_FALSE(runScene({.scene = "2", .seconds = 5, .bot = true}).ok());
}

TEST(Replay, FeedsEachLineAtItsTimeAndNamesThoseThatItCannotRead) {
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
    GameRun run({});
    for (const auto& [scene, file] : run.world().assets().catalog().scenes) {
        EXPECT_TRUE(runMonkey({.game = {.players = 1 + scene % 2}, .scene = std::to_string(scene), .seconds = 15}).ok())
            << file;
    }
}

TEST(Monkey, NeverLeavesTheBotStuckInAStreetABossFightOrAQuiz) {
    for (const int scene : {2, 10, 12, 38}) {
        const GameOptions game{.players = scene < 12 ? 2 : 1};
        EXPECT_TRUE(runMonkey({.game = game, .scene = std::to_string(scene), .seconds = 120, .bot = true}).ok());
    }
}

}  // namespace
