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

    engine::Rect reach;  ///< Where fighters can walk, as far as the camera's bounds go.
    std::vector<Target> foes;
    std::vector<Target> props;
    std::optional<engine::Vec2> gate;
};

}  // namespace playtest
