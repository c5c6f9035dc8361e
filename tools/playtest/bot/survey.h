#pragma once

#include "engine/core/world.h"

namespace playtest {

/// What a player sees of a stage in one frame.
struct Survey {
    struct Target {
        engine::ObjectRef object;
        engine::Vec2 at;
        int health = 0;
        bool open = false;  ///< A blow would count now.
        bool guarding = false;
    };

    explicit Survey(const engine::World& world);

    /// How far along the street a place lies outside of where fighters can walk.
    float beyondReach(engine::Vec2 at) const { return std::max({firstX - at.x, at.x - lastX, 0.F}); }
    /// The middle of the farthest screen that can be reached.
    engine::Vec2 fightingGround() const { return {std::max((firstX + lastX) / 2, lastX - 10), -3}; }

    float firstX = 0;
    float lastX = 0;
    bool wavesRunning = false;
    std::vector<Target> foes;
    std::vector<Target> props;
    std::optional<engine::Vec2> gate;
};

}  // namespace playtest
