#pragma once

#include "playtest/report.h"

namespace playtest {

/// Measures what the simulation costs, without drawing, and how long the slowest scene takes to load, with it.
Report runBench();

}  // namespace playtest
