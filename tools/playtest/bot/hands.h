#pragma once

#include "engine/input/devices.h"

namespace playtest {

/// One player's half of the keyboard: all that the bot has to act with. Keys are down for the frames in which they
/// are asked for.
class Hands {
public:
    Hands(engine::Devices& devices, int player) : devices_(devices), player_(player) {}

    /// Pushes left or right and up or down, by the signs of `direction`.
    void steer(engine::Vec2 direction);
    void hold(engine::Action action) { hold(action, 1); }
    void hold(engine::Key key) { wanted_[key] = true; }
    /// A fresh press, also if the key was down in the last frame.
    void tap(engine::Action action);
    /// Ends the frame: presses what was asked for and lets go of the rest.
    void apply();

private:
    void hold(engine::Action action, float value);

    engine::Devices& devices_;
    int player_;
    engine::PerEach<engine::Key, bool> wanted_{};
    engine::PerEach<engine::Key, bool> down_{};
};

}  // namespace playtest
