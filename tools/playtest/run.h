#pragma once

#include <functional>

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

struct RunOptions {
    GameOptions game;
    std::string scene;
    std::optional<float> seconds;  ///< By default 10, or with the bot as long as any stage may take.
    bool bot = false;
    std::string inputFile;
    std::vector<std::string> watches;
    std::vector<std::string> shots;
    /// For tests: called after every frame.
    std::function<void(engine::World&)> afterFrame;
};

/// Plays one scene for a time, or until it is left. The bot retries after a game over and plays its way back.
Report runScene(const RunOptions& options);

}  // namespace playtest
