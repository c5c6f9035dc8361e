#pragma once

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

struct PauseOptions {
    GameOptions game;
    std::string scene;
    float every = 1;        ///< Game seconds between two pauses.
    float seconds = 10;     ///< The length of each.
    std::vector<float> at;  ///< Pause at these game seconds instead.
};

/// Lets the bot play through a scene and pauses it, with its keys still held, to see whether memory grows meanwhile.
/// It fails on a growth of more than 5 MB to the hour.
Report measurePauses(const PauseOptions& options);

}  // namespace playtest
