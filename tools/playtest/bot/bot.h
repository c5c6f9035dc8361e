#pragma once

#include "playtest/bot/pilot.h"

namespace playtest {

/// Plays the game to win. It may read the whole world, but acts only through the input devices.
class Bot {
public:
    Bot(engine::World& world, int players, std::uint64_t seed);

    /// Decides what to press in the next frame.
    void act();
    /// Clicks the control of this name if it is on screen; answers whether it is.
    bool click(engine::Name control);
    /// What it is waiting for, to explain a stall.
    std::string waitingFor() const;

private:
    engine::World& world_;
    std::vector<Pilot> pilots_;
    double nextClick_ = 0;
};

}  // namespace playtest
