#pragma once

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

struct MonkeyOptions {
    GameOptions game;
    std::string scene;  ///< Empty for the main menu.
    float seconds = 60;
    /// Random input seldom gets deep into a fight. With this the bot plays, on into the following scenes, and the
    /// monkey snatches the devices for a moment now and then. The bot must never get stuck for it.
    bool bot = false;
};

/// Hammers every device at random for so much game time. It fails on a warning, and if time stands still with no
/// screen up that says why. When it quits the game, or leaves the scene that it was given, it starts again.
Report runMonkey(const MonkeyOptions& options);

}  // namespace playtest
