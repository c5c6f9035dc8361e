#pragma once

#include <array>

#include "engine/core/name.h"

/// What the areas of the button-smash quiz's column mean in each set of answers.
namespace game::smash {

enum Set : std::size_t { Easy, Medium, Hard, Harder, Last, SetCount };
enum Choice : std::size_t { A, B, C, ChoiceCount, None = ChoiceCount };
enum class Verdict { Wrong, NotSure, Right };

struct Cell {
    Choice choice = None;
    std::string_view debugLine{};
    bool bringsCall = false;  ///< In the long quiz.
};

struct Area {
    engine::Name name;
    Verdict verdict;
    std::array<Cell, SetCount> cells;
};

// clang-format off
inline constexpr Area areas[] = {
    //                              Easy    Medium  Hard                      Harder          Last
    {"Wrong",    Verdict::Wrong,   {{{A},   {C},    {C, "Has played HardQ3"}, {},             {}}}},
    {"NotSure",  Verdict::NotSure, {{{B},   {B},    {B, "Has played HardQ2"}, {},             {}}}},
    {"Right",    Verdict::Right,   {{{C},   {A},    {A, "Has played HardQ1"}, {A},            {A}}}},
    {"RightOne", Verdict::Right,   {{{},    {},     {},  {B, "Has Has Reached this part"},    {B}}}},
    {"RightTwo", Verdict::Right,   {{{},    {},     {},                       {C, "", true},  {C}}}},
};
// clang-format on

}  // namespace game::smash
