#pragma once

#include "engine/input/input.h"
#include "platform/sdl.h"

namespace platform {

/// The game controllers that are plugged in. Each takes the lowest free number, or the one that it had before.
class Pads {
public:
    void handle(const SDL_Event& event, engine::Devices& devices);
    void vibrate(int pad, const engine::Vibration& vibration);

private:
    struct Seat {
        Owned<SDL_GameController, SDL_GameControllerClose> controller;
        SDL_JoystickID instance = -1;
        std::string lastTenant;
    };

    void plugIn(int deviceIndex);
    /// -1 for a controller that has no seat.
    int numberOf(SDL_JoystickID instance) const;

    Subsystem controllers_{SDL_INIT_GAMECONTROLLER};
    std::array<Seat, engine::padCount> seats_;
};

}  // namespace platform
