#pragma once

#include <span>
#include <string_view>

namespace game {

/// Every state that some enemy can be in. Code uses these names; the numbers that data and `Transition` may give
/// instead belong to each kind of brain, which lists its states in its own order.
enum class State {
    moveToPlayer,
    idle,
    attack,
    detect,
    death,
    moveAway,
    moveTopoint,
    patrol,
    Hit,
    moveAwayFromAI,
    decide,
    Charge,
    teleport,
    spawnEnemy,
    Heal,
    TeleportState,
    fly,
};

/// A kind of brain's states, in the order of their numbers.
using StateNumbering = std::span<const State>;

std::string_view nameOf(State state);

namespace numbering {
inline constexpr State street[] = {State::moveToPlayer, State::idle,           State::attack,      State::detect,
                                   State::death,        State::moveAway,       State::moveTopoint, State::patrol,
                                   State::Hit,          State::moveAwayFromAI, State::decide};
/// The ranged enemy's and most bosses'.
inline constexpr State common[] = {State::moveToPlayer,   State::idle,     State::attack, State::detect,
                                   State::death,          State::moveAway, State::patrol, State::Hit,
                                   State::moveAwayFromAI, State::decide};
/// William's and Pelktello's, who call in others.
inline constexpr State summoner[] = {State::idle,           State::attack,       State::detect,     State::death,
                                     State::teleport,       State::moveAway,     State::patrol,     State::Hit,
                                     State::moveAwayFromAI, State::moveToPlayer, State::spawnEnemy, State::Heal};
}  // namespace numbering

/// Values of `EnemyBrain::attackStyle`.
namespace style {
inline constexpr int none = 0;
inline constexpr int normal = 1;
inline constexpr int dash = 2;
inline constexpr int combo = 3;
/// Whatever only that kind can do: for the ranged enemy, the throw.
inline constexpr int own = 4;
}  // namespace style

}  // namespace game
