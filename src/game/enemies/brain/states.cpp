/*
 * Turns a State into its text by using the enumerator's value as an index into a fixed table.
 */
#include "game/enemies/brain/states.h"

#include <array>

namespace game {

std::string_view nameOf(State state) {
    static constexpr auto names = std::to_array<std::string_view>(
        {"moveToPlayer", "idle", "attack", "detect", "death", "moveAway", "moveTopoint", "patrol", "Hit",
         "moveAwayFromAI", "decide", "Charge", "teleport", "spawnEnemy", "Heal", "TeleportState", "fly"});
    // Catches a missing or surplus name, but not two swapped ones: the table must follow the
    // enum's order.
    static_assert(names.size() == static_cast<std::size_t>(State::fly) + 1);
    return names.at(static_cast<std::size_t>(state));
}

}  // namespace game
