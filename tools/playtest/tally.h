#pragma once

#include <array>

#include "engine/core/world.h"

namespace playtest {

/// Keeps the score of a run by looking at the world after every frame.
class Tally {
public:
    /// A run that makes no progress for this long has stalled.
    static constexpr double patience = 60;

    void look(const engine::World& world);
    bool hasStalled() const { return idleSeconds_ > patience; }
    /// Whether the last scene load was a retry after a game over.
    bool lastLoadWasRetry() const { return lastLoadWasRetry_; }

    double gameSeconds = 0;
    int damageTaken = 0;
    int retries = 0;

private:
    void countDamage(const engine::World& world);
    bool seesProgress(const engine::World& world);

    std::array<int, 2> health_{};
    int sceneLoads_ = -1;
    bool gameWasOver_ = false;
    bool lastLoadWasRetry_ = false;
    int foeHealth_ = 0;
    int quizSteps_ = 0;
    float farthest_ = 0;
    double idleSeconds_ = 0;
};

}  // namespace playtest
