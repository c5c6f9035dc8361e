#pragma once

#include <array>

#include "engine/core/world.h"
#include "playtest/exits.h"

namespace playtest {

/// Keeps the score of a run by looking at the world after every frame.
class Tally {
public:
    /// A run that makes no progress for this long has stalled.
    static constexpr double patience = 60;

    /// Begins with the scene that the world is in.
    explicit Tally(const engine::World& world) : sceneLoads_(world.sceneLoads()), scene_(world.sceneIndex()) {}

    void look(const engine::World& world);
    bool hasStalled() const { return idleSeconds_ > patience; }
    /// How the last scene load came about, and from which scene.
    Departure lastDeparture() const { return lastDeparture_; }
    int lastSceneLeft() const { return lastSceneLeft_; }

    double gameSeconds = 0;
    int damageTaken = 0;
    int retries = 0;

private:
    void countDamage(const engine::World& world);
    bool seesProgress(const engine::World& world);

    std::array<int, 2> health_{};
    int sceneLoads_;
    int scene_;
    bool gameWasOver_ = false;
    Departure lastDeparture_ = Departure::Exit;
    int lastSceneLeft_ = -1;
    int foeHealth_ = 0;
    int quizSteps_ = 0;
    float farthest_ = 0;
    double idleSeconds_ = 0;
};

}  // namespace playtest
