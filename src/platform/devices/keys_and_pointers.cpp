/*
 * Turns SDL events into changes of the engine's devices, which hold all the state; nothing is kept
 * here. Keys go through pressKey(), while the window first converts pointer positions: the mouse
 * reports pixels, a finger its share of the window's width and height.
 */
#include "platform/devices/keys_and_pointers.h"

#include <utility>

namespace platform {
namespace {

using engine::Key;

// Scancodes name a key's place on the keyboard, not its letter, so the layout makes no difference.
// Several may lead to one Key, as the two Enter keys do.
constexpr std::pair<SDL_Scancode, Key> namedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},        {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},        {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_SPACE, Key::Space},      {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},   {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},   {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_KP_0, Key::Keypad0},     {SDL_SCANCODE_KP_1, Key::Keypad1},
    {SDL_SCANCODE_KP_2, Key::Keypad2},     {SDL_SCANCODE_KP_4, Key::Keypad4},
    {SDL_SCANCODE_KP_5, Key::Keypad5},
};

void pressKey(const SDL_KeyboardEvent& event, engine::Devices& devices) {
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Relies on Key starting at 0 with A to Z in order, as SDL's scancodes run: C is two past A
    // and becomes 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) devices.setKey(static_cast<Key>(code - SDL_SCANCODE_A), down);
    for (const auto& [native, key] : namedKeys) {
        if (native == code) devices.setKey(key, down);
    }
}

// Keeps the low 31 bits of a 64-bit id, so the result is never negative. Touching and lifting must
// both use it to mean the same finger.
int idOf(const SDL_TouchFingerEvent& event) { return static_cast<int>(event.fingerId & 0x7fffffff); }

}  // namespace

void handleKeysAndPointers(const SDL_Event& event, const Window& window, engine::Devices& devices) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return pressKey(event.key, devices);
        case SDL_MOUSEMOTION: return devices.moveMouse(window.pointAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Moves first, so that the click counts at its own position even if no motion event
            // came before.
            devices.moveMouse(window.pointAt(event.button.x, event.button.y));
            return devices.setMouseButton(event.button.state == SDL_PRESSED);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            return devices.setTouch(idOf(event.tfinger), window.pointAtShares({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP: return devices.liftTouch(idOf(event.tfinger));
        default: return;
    }
}

}  // namespace platform
