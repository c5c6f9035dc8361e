/*
 * Maps keys and pad buttons to actions through constant tables. `Input` walks them every frame and
 * adds up the values of the held controls, while `keyFor` searches the other way, from action to
 * key. An action may have several rows, and in the menu tables it is enough that one of them is
 * held.
 */
#pragma once

#include "engine/input/controls.h"

/// Which key and which pad button does what. The first row for an action is its main control.
namespace engine::layout {

template <class Control, class Meaning = Action>
struct Binding {
    Control control;
    Meaning action;
    // The sign gives the direction on an axis. The menu tables leave it at 1, and `heldInMenu`
    // does not read it.
    float value = 1;
};

inline constexpr Binding<Key> firstPlayerKeys[] = {
    {Key::A, Action::Horizontal, -1}, {Key::D, Action::Horizontal}, {Key::S, Action::Vertical, -1},
    {Key::W, Action::Vertical},       {Key::Space, Action::Jump},   {Key::LeftShift, Action::Run},
    {Key::F, Action::Punch},          {Key::G, Action::Kick},       {Key::R, Action::Block},
    {Key::T, Action::Special},
};

// Shares no key with the first player's table, so in solo play both can drive one player. The
// keypad rows come after the letters, so `keyFor` gives J, not Keypad0, for a jump.
inline constexpr Binding<Key> secondPlayerKeys[] = {
    {Key::Left, Action::Horizontal, -1},
    {Key::Right, Action::Horizontal},
    {Key::Down, Action::Vertical, -1},
    {Key::Up, Action::Vertical},
    {Key::J, Action::Jump},
    {Key::RightShift, Action::Run},
    {Key::K, Action::Punch},
    {Key::L, Action::Kick},
    {Key::I, Action::Block},
    {Key::O, Action::Special},
    {Key::Keypad0, Action::Jump},
    {Key::Keypad1, Action::Punch},
    {Key::Keypad2, Action::Kick},
    {Key::Keypad4, Action::Block},
    {Key::Keypad5, Action::Special},
};

// The stick has no rows, as `addPad` adds it directly. Both triggers together give Run 2, which
// `PlayerInput::beginFrame` clamps to 1.
inline constexpr Binding<PadButton> padButtons[] = {
    {PadButton::Left, Action::Horizontal, -1},
    {PadButton::Right, Action::Horizontal},
    {PadButton::Down, Action::Vertical, -1},
    {PadButton::Up, Action::Vertical},
    {PadButton::A, Action::Jump},
    {PadButton::RightTrigger, Action::Run},
    {PadButton::LeftTrigger, Action::Run},
    {PadButton::X, Action::Punch},
    {PadButton::Y, Action::Kick},
    {PadButton::RightShoulder, Action::Block},
    {PadButton::LeftShoulder, Action::Block},
    {PadButton::B, Action::Special},
};

inline constexpr Binding<Key, MenuAction> menuKeys[] = {
    {Key::Left, MenuAction::Left},     {Key::A, MenuAction::Left},         {Key::Right, MenuAction::Right},
    {Key::D, MenuAction::Right},       {Key::Down, MenuAction::Down},      {Key::S, MenuAction::Down},
    {Key::Up, MenuAction::Up},         {Key::W, MenuAction::Up},           {Key::Enter, MenuAction::Confirm},
    {Key::Space, MenuAction::Confirm}, {Key::Backspace, MenuAction::Back}, {Key::Escape, MenuAction::Back},
};

inline constexpr Binding<PadButton, MenuAction> menuPadButtons[] = {
    {PadButton::Left, MenuAction::Left}, {PadButton::Right, MenuAction::Right}, {PadButton::Down, MenuAction::Down},
    {PadButton::Up, MenuAction::Up},     {PadButton::A, MenuAction::Confirm},   {PadButton::B, MenuAction::Back},
};

/// The main key with which a player gives an action this value.
constexpr Key keyFor(int player, Action action, float value = 1) {
    const auto find = [=](const auto& keys) {
        for (const Binding<Key>& binding : keys) {
            // The product is positive when the signs agree: for the first player's Horizontal, -1
            // picks A, while 1 skips A and picks D. A value of 0 matches no row.
            if (binding.action == action && binding.value * value > 0) return binding.control;
        }
        // Means that no key was found. It is no valid index, so check for it before asking
        // `Devices::key`.
        return Key::Count;
    };
    return player == 0 ? find(firstPlayerKeys) : find(secondPlayerKeys);
}

}  // namespace engine::layout
