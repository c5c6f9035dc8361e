#pragma once

#include <array>
#include <limits>

namespace game {

/// The scene at which a game that had reached `stage` is taken up again: the last checkpoint before it.
constexpr int restartScene(int stage) {
    struct Stretch {
        int first;
        int last;
        int restart;
    };
    constexpr std::array<Stretch, 11> stretches{{
        {2, 4, 2},
        {5, 6, 5},
        {10, 10, 9},
        {11, 13, 11},
        {14, 15, 15},
        {16, 18, 16},
        {19, 19, 18},
        {23, 24, 24},
        {26, 26, 25},
        {32, 36, 33},
        {37, std::numeric_limits<int>::max(), 37},
    }};
    for (const Stretch& stretch : stretches) {
        if (stage >= stretch.first && stage <= stretch.last) return stretch.restart;
    }
    return stage;
}

}  // namespace game
