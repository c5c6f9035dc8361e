#include <gtest/gtest.h>

#include "playtest/run.h"

namespace {

// Trying every bad answer of a dialogue takes longer than the stall watch waits, so it has to see the answers.
TEST(QuizPlayer, PassesEveryQuizAloneAndInTwos) {
    for (const int players : {1, 2}) {
        for (const int scene : {12, 13, 27, 31}) {
            playtest::RunOptions options;
            options.game.players = players;
            options.scene = std::to_string(scene);
            options.bot = true;
            int reached = scene;
            options.afterFrame = [&](engine::World& world) { reached = world.sceneIndex(); };
            EXPECT_TRUE(playtest::runScene(options).ok()) << scene;
            EXPECT_EQ(reached, scene + 1);
        }
    }
}

}  // namespace
