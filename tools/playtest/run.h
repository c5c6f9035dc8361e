#pragma once

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

struct RunOptions {
    GameOptions game;
    std::string scene;
    float seconds = 10;
    std::vector<std::string> watches;
    std::vector<std::string> shots;
};

/// Plays one scene for a time, or until it is left.
Report runScene(const RunOptions& options);

}  // namespace playtest
