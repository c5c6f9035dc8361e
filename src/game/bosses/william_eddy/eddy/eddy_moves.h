#pragma once

#include <array>

#include "game/poses.h"

namespace game::eddy {

/// His four swings and then his two finishing moves. The throw, "Slash5", is none of them: nothing cuts it short.
inline constexpr std::array moves{pose::Slash1, pose::Slash2, pose::Slash3, pose::Slash6, pose::Slash4, pose::Slash7};
inline constexpr int swings = 4;
inline constexpr int finishers = 2;

}  // namespace game::eddy
