#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace game {

/// The numbers by which a prop names what it leaves behind.
enum Drop { Nothing, HealthDrop, GeysDrop, ModcDrop, RuggersDrop, KimDrop, TaxiDrop, CapBeerDrop, JackDrop, ShawkDrop };

/// What the props of a run of scenes drop: any number from `least` to `most`, each as likely as the next.
struct DropRung {
    int firstScene;
    int lastScene;
    Drop least;
    Drop most;
    std::string_view logLine{};
};

/// A scene that is not listed leaves the choice to each of its props.
inline constexpr std::array dropLadder{
    DropRung{2, 4, HealthDrop, ModcDrop, "Level1"},
    DropRung{5, 6, HealthDrop, RuggersDrop, "Level1"},
    DropRung{7, 13, HealthDrop, KimDrop, "Level2"},
    DropRung{14, 22, HealthDrop, KimDrop, "Level3"},
    DropRung{23, 25, Nothing, Nothing, "Level4"},
    DropRung{26, 32, ModcDrop, TaxiDrop, "Level5"},
    DropRung{33, 34, Nothing, Nothing, "Level6"},
    DropRung{36, 36, ShawkDrop, ShawkDrop, "Level7"},
    DropRung{37, std::numeric_limits<int>::max(), JackDrop, JackDrop},
};

}  // namespace game
