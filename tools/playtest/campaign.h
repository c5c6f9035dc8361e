#pragma once

#include "playtest/bot/bot.h"
#include "playtest/game_run.h"
#include "playtest/report.h"
#include "playtest/tally.h"

namespace playtest {

/// Lets the bot play until a scene is loaded, pressing `button` if it shows. Answers false on a stall.
bool playScene(GameRun& run, Bot& bot, Tally& tally, engine::Name button = {});

/// Lets the bot play from the main menu through the ending and back to the menu, `rounds` times in one run of the game.
Report runCampaign(const GameOptions& options, int rounds = 1);

}  // namespace playtest
