#pragma once

#include "playtest/run.h"

namespace playtest {

/// Lets the bot play a scene in a real window and in real time, and measures frames and memory.
Report measureFrames(const RunOptions& options);

}  // namespace playtest
