#pragma once

#include "game/enemies/brain/melee_brain.h"

namespace game {

/// The brain traits from which Dirk, Zoem and the Landlord's bodies start: short pauses, two swings and a slow combo.
constexpr MeleeTraits bossBrawler(StateNumbering states) {
    return {.states = states,
            .walkPause = 0.4F,
            .walkingEndsPause = true,
            .swingPoses = 2,
            .swingTimeEndsAnyPose = false,
            .comboGap = 0.5F,
            .logsLastApproach = true};
}

}  // namespace game
