/*
 * Turns the name of a key or pad button into its enum value through a table in the order of the
 * enum, or into an empty optional if no entry matches.
 */
#include "engine/input/controls.h"

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view keyNames[] = {
    "a",       "b",       "c",       "d",       "e",      "f",      "g",         "h",         "i",
    "j",       "k",       "l",       "m",       "n",      "o",      "p",         "q",         "r",
    "s",       "t",       "u",       "v",       "w",      "x",      "y",         "z",         "left",
    "right",   "down",    "up",      "space",   "enter",  "escape", "backspace", "leftshift", "rightshift",
    "keypad0", "keypad1", "keypad2", "keypad4", "keypad5"};
constexpr std::string_view padButtonNames[] = {
    "a",    "b",     "x",    "y", "start", "leftshoulder", "rightshoulder", "lefttrigger", "righttrigger",
    "left", "right", "down", "up"};

// The array bound makes a table with a missing name fail to compile; two swapped names would go
// unnoticed.
template <class Enum>
std::optional<Enum> named(const std::string_view (&names)[static_cast<std::size_t>(Enum::Count)],
                          std::string_view wanted) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string_view& name : names) {
        // Only `wanted` is lowered, so the table entries have to be in lower case.
        if (std::ranges::equal(name, wanted, {}, {}, lower)) return static_cast<Enum>(&name - names);
    }
    return {};
}

}  // namespace

std::optional<Key> keyNamed(std::string_view name) { return named<Key>(keyNames, name); }

std::optional<PadButton> padButtonNamed(std::string_view name) { return named<PadButton>(padButtonNames, name); }

}  // namespace engine
