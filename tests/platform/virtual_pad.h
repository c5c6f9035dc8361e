/*
 * Gives tests a controller without hardware: a pad is attached to SDL as a virtual joystick, its
 * buttons and axes are set from the test, and rumble sent to it comes back as a flag. Call
 * goHeadless before SDL starts, because the drivers are chosen from the environment at that time,
 * and create pads after it. What a test sets on a pad shows up at SDL's next joystick update.
 */
#pragma once

#include "platform/sdl.h"

namespace testing_support {

/// A game controller that exists only in SDL.
class VirtualPad {
public:
    explicit VirtualPad(Uint16 model) {
        const SDL_VirtualJoystickDesc description{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
            .naxes = SDL_CONTROLLER_AXIS_MAX,
            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
            .vendor_id = 1,
            .product_id = model,
            .userdata = this,
            .Rumble =
                [](void* self, Uint16 heavy, Uint16) {
                    // Only the heavy motor counts, and the flag stays set when the rumble ends.
                    static_cast<VirtualPad*>(self)->rumbled |= heavy > 0;
                    return 0;
                },
        };
        joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    }
    // SDL keeps this object's address as userdata for the rumble callback, so a copy would not be
    // the one called.
    VirtualPad(const VirtualPad&) = delete;
    ~VirtualPad() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            // Detaching takes a device index, which shifts as pads come and go, so the lasting
            // instance id finds it.
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_))
                SDL_JoystickDetachVirtual(index);
        }
        SDL_JoystickClose(joystick_);
    }

    void hold(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }
    void pushRight() { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX); }
    // SDL's vertical axis grows downwards, so up is the minimum.
    void pushUp() { SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN); }

    bool rumbled = false;

private:
    SDL_Joystick* joystick_;
};

/// Sends SDL's picture and sound nowhere, and lets it see virtual pads of the models 1 and 2 only.
inline void goHeadless(const char* audioDriver) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0001/0x0001,0x0001/0x0002");
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
}

}  // namespace testing_support
