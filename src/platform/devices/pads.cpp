/*
 * Turns SDL's controller events into button and axis changes on numbered pads, and sends rumble
 * the other way. Button, axis and removal events name a controller by its instance id, which is
 * looked up among the seats; the index of the seat is the pad number that the engine sees. An
 * arrival carries a device index instead, and has to be opened and seated before its other events
 * mean anything. A seat outlives its controller and remembers who sat there, so that a pad that
 * drops out can get its old number back.
 */
#include "platform/devices/pads.h"

#include <utility>

namespace platform {
namespace {

using engine::PadAxis;
using engine::PadButton;

constexpr std::pair<SDL_GameControllerButton, PadButton> buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
};

// A trigger counts as a button once its axis passes this share of its travel: a raw 13107 of 32767
// presses it, 13106 does not.
constexpr float triggerPoint = 0.4F;

void pressButton(const SDL_ControllerButtonEvent& event, int pad, engine::Devices& devices) {
    for (const auto& [native, button] : buttons) {
        if (native == event.button) devices.setPadButton(pad, button, event.state == SDL_PRESSED);
    }
}

void moveAxis(const SDL_ControllerAxisEvent& event, int pad, engine::Devices& devices) {
    // 32767 becomes exactly 1, while the lowest raw value, -32768, comes out a hair below -1.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    const bool pulled = value > triggerPoint;
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return devices.setPadAxis(pad, PadAxis::X, value);
        // SDL counts downward as positive; the sign is turned so that up is positive.
        case SDL_CONTROLLER_AXIS_LEFTY: return devices.setPadAxis(pad, PadAxis::Y, -value);
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return devices.setPadButton(pad, PadButton::LeftTrigger, pulled);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return devices.setPadButton(pad, PadButton::RightTrigger, pulled);
        default: return;
    }
}

/// The model, and the serial number where the pad tells it.
std::string identityOf(SDL_GameController* controller) {
    // Room for the 32 hexadecimal digits of a GUID and the closing zero.
    char model[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), model, sizeof model);
    // Null where the pad tells no serial number; two pads of one model then have the same
    // identity.
    const char* serial = SDL_GameControllerGetSerial(controller);
    return model + std::string(serial ? serial : "");
}

}  // namespace

void Pads::handle(const SDL_Event& event, engine::Devices& devices) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: return plugIn(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return pressButton(event.cbutton, numberOf(event.cbutton.which), devices);
        case SDL_CONTROLLERAXISMOTION: return moveAxis(event.caxis, numberOf(event.caxis.which), devices);
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const int pad = numberOf(event.cdevice.which); pad >= 0) {
                // Closes the controller but leaves lastTenant, which plugIn compares with later
                // arrivals. The old instance id may stay too, since numberOf passes over seats
                // without a controller.
                seats_[static_cast<std::size_t>(pad)].controller.reset();
                devices.releasePad(pad);
            }
            return;
        default: return;
    }
}

void Pads::plugIn(int deviceIndex) {
    Seat arrival{.instance = SDL_JoystickGetDeviceInstanceID(deviceIndex)};
    // A controller that already has a seat is not opened a second time.
    if (numberOf(arrival.instance) >= 0) return;
    arrival.controller.reset(SDL_GameControllerOpen(deviceIndex));
    if (!arrival.controller) return;
    arrival.lastTenant = identityOf(arrival.controller.get());

    // Ranks the seats: 0 is taken, 1 is free, 2 is free and was last held by this very pad. With
    // seat 0 taken, seat 1 left by another pad and seat 2 left by this one, the claims are 0, 1, 2
    // and the pad returns to seat 2.
    const auto claim = [&](const Seat& seat) {
        return seat.controller ? 0 : seat.lastTenant == arrival.lastTenant ? 2 : 1;
    };
    // Of equal claims max_element answers the first, which gives a newcomer the lowest free
    // number.
    Seat& seat = *std::ranges::max_element(seats_, {}, claim);
    // When all seats are taken, the best claim is a 0; nothing is moved, and arrival closes the
    // controller as it goes out of scope.
    if (!seat.controller) seat = std::move(arrival);
}

int Pads::numberOf(SDL_JoystickID instance) const {
    const auto seat =
        std::ranges::find_if(seats_, [=](auto& some) { return some.controller && some.instance == instance; });
    return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
}

void Pads::vibrate(int pad, const engine::Vibration& vibration) {
    // A pad number outside the seats, negative ones included, makes at() throw; a seat that is
    // merely empty is ignored.
    SDL_GameController* controller = seats_.at(static_cast<std::size_t>(pad)).controller.get();
    if (!controller) return;
    const auto level = static_cast<Uint16>(std::clamp(vibration.level, 0.F, 1.F) * 0xffff);
    const auto milliseconds = static_cast<Uint32>(std::clamp(vibration.seconds, 0.001F, 60.F) * 1000);
    SDL_GameControllerRumble(controller, vibration.motor == 0 ? level : 0, vibration.motor == 0 ? 0 : level,
                             milliseconds);
}

}  // namespace platform
