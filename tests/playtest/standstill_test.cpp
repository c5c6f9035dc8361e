// Steps go on at time scale 0 while game-time waits stand still, so whatever a step starts must not pile up.

#include <gtest/gtest.h>

#include "engine/core/population.h"
#include "engine/core/scheduler.h"
#include "playtest/run.h"

namespace {

/// Stops time, and answers how many more routines and objects there are after ten seconds than after two.
int growthInAPause(engine::World& world) {
    const auto countAfter = [&](int frames) {
        for (; frames > 0; --frames) {
            world.clock().timeScale = 0;
            world.frame(playtest::GameRun::frameTime);
        }
        return static_cast<int>(world.scheduler().size() + world.population().sceneTops().size());
    };
    const int settled = countAfter(120);
    const int growth = countAfter(480) - settled;
    world.clock().timeScale = 1;
    return growth;
}

struct Pause : testing::TestWithParam<int> {};

TEST_P(Pause, PilesNothingUpAtAnyMomentOfAFight) {
    int frame = 0;
    const auto pauseNowAndThen = [&](engine::World& world) {
        if (++frame % 150 == 0) {
            EXPECT_LE(growthInAPause(world), 0) << "at frame " << frame;
        }
    };
    playtest::runScene(
        {.scene = std::to_string(GetParam()), .seconds = 60, .bot = true, .afterFrame = pauseNowAndThen});
}

// A street with most kinds of enemy, and every boss.
INSTANTIATE_TEST_SUITE_P(Scenes, Pause, testing::Values(35, 6, 10, 11, 19, 22, 26, 30, 38));

}  // namespace
