#pragma once

#include <functional>

#include "playtest/bot/bot.h"
#include "playtest/game_run.h"
#include "playtest/report.h"
#include "playtest/tally.h"

namespace playtest {

/// For tests: called after every frame.
using AfterFrame = std::function<void(engine::World&)>;

/// Lets the bot play until a scene is loaded, pressing `button` if it shows. Answers false on a stall.
bool playScene(GameRun& run, Bot& bot, Tally& tally, engine::Name button = {}, const AfterFrame& afterFrame = {});

/// Lets the bot play from the main menu through the ending and back to the menu, `rounds` times in one run of the game.
/// Each scene must be left through its own exit for the next one, or after a game over retried from where the restart
/// table says.
Report runCampaign(const GameOptions& options, int rounds = 1, const AfterFrame& afterFrame = {});

}  // namespace playtest
