#pragma once

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

/// Starts the game on the options' user folder, lets it save without a break and kills it at a random moment, so many
/// times. It fails unless each next start finds, in every file, the last state saved or the one being saved.
Report killWhileSaving(const GameOptions& options, int times);

}  // namespace playtest
