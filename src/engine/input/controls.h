#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

inline constexpr int playerCount = 2;
inline constexpr int padCount = 4;

/// Keys by their place on a US keyboard, so that a layout keeps its shape in every country.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Down, Up, Space, Enter, Escape, Backspace, LeftShift, RightShift,
    Keypad0, Keypad1, Keypad2, Keypad4, Keypad5, Count
};
enum class PadButton {
    A, B, X, Y, Start, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Left, Right, Down, Up, Count
};
// clang-format on
/// The left stick: right and up are positive.
enum class PadAxis { X, Y, Count };

enum class Action { Horizontal, Vertical, Jump, Run, Punch, Kick, Block, Special, Count };
enum class MenuAction { Left, Right, Down, Up, Confirm, Back, Count };
enum class Device { Keyboard, Mouse, Pad, Touch };

/// "a" to "z", "left", "space", "leftshift", "keypad0" and so on, in either case.
std::optional<Key> keyNamed(std::string_view name);
/// "a", "start", "leftshoulder", "up" and so on, in either case.
std::optional<PadButton> padButtonNamed(std::string_view name);
/// In the order of `Action`, for field lists.
inline constexpr std::array<std::string_view, 8> actionNames{"Horizontal", "Vertical", "Jump",  "Run",
                                                             "Punch",      "Kick",     "Block", "Special"};

/// One value for each member of an enumeration that ends with `Count`.
template <class Enum, class Value>
struct PerEach : std::array<Value, static_cast<std::size_t>(Enum::Count)> {
    Value& operator[](Enum which) { return this->data()[static_cast<std::size_t>(which)]; }
    const Value& operator[](Enum which) const { return this->data()[static_cast<std::size_t>(which)]; }
};

/// A button in this frame. `pressed` and `released` last exactly one frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void advance(bool down) { *this = {down, down && !held, !down && held}; }
};

/// A button as a device reports it between frames. It shows one change a frame, so that no short tap is lost.
class Switch {
public:
    void set(bool down) {
        if (down == down_) return;
        down_ = down;
        // Dropping whole taps from a long backlog keeps the button from lagging after a stall.
        changes_ += changes_ < 3 ? 1 : -1;
    }
    void beginFrame() {
        state_.advance(state_.held != (changes_ > 0));
        changes_ = std::max(changes_ - 1, 0);
    }
    const ButtonState& state() const { return state_; }
    bool held() const { return state_.held; }

private:
    bool down_ = false;
    int changes_ = 0;
    ButtonState state_;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its button is down, in screen space.
struct Touch {
    static constexpr int mouse = -1;

    int id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
