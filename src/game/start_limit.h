#pragma once

#include "engine/core/clock.h"

namespace game {

/// Guards a routine that is started in every frame and waits in game time. At normal speed every start passes; while
/// game time stands or crawls, starts that would all end in the same instant count as one, so they cannot pile up.
class StartLimit {
public:
    bool allows(const engine::Clock& clock) {
        if (clock.time() < nextStart_) return false;
        nextStart_ = clock.time() + instant;
        return true;
    }

private:
    static constexpr double instant = 0.002;
    double nextStart_ = 0;
};

}  // namespace game
