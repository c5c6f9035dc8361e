#pragma once

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

/// Lets the bot play from the main menu through the ending and back to the menu, `rounds` times in one run of the game.
Report runCampaign(const GameOptions& options, int rounds = 1);

}  // namespace playtest
