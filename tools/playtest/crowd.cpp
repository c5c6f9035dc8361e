/*
 * Lines up enemies beside the player and keeps both sides alive, so that the fight can go on. Each
 * call of sustain refills health and counts whoever had lost some, so two hits on one enemy
 * between calls count as one blow.
 */
#include "playtest/crowd.h"

#include <array>

#include "game/enemies/health/enemy_health.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::array kinds{"punk", "hoodlum", "derby", "bruiser", "stumbler", "gym_rat"};
constexpr int enemyHealth = 1000;

/// Answers whether there was anything to heal.
bool heal(int& health, int full) { return std::exchange(health, full) < full; }

}  // namespace

Crowd::Crowd(World& world, int count, float spacing) : world_(world) {
    const ObjectRef fighter = world.findByTag(game::tag::Player);
    for (int index = 0; fighter && index < count; ++index) {
        const Name kind(join("enemies/", kinds[static_cast<std::size_t>(index) % kinds.size()]));
        // The first stands 4 to the right of the player and the others follow at the given
        // spacing, at heights -2, -3 and -4 in turn. After six the kinds start over.
        const Vec2 place{fighter->position().x + 4 + spacing * static_cast<float>(index),
                         static_cast<float>(-2 - index % 3)};
        const auto health = world.create(world.templateAt(kind), place).component<game::EnemyHealth>();
        if (health) health->CurrentHealth = health->InitialHealth = enemyHealth;
        enemies_.push_back(health);
    }
}

void Crowd::sustain() {
    // With no player at the start or a count of zero there is no crowd, and the fighters are not
    // healed either.
    if (enemies_.empty()) return;
    for (const auto& enemy : enemies_) {
        if (enemy && heal(enemy->CurrentHealth, enemyHealth)) ++blowsDealt;
    }
    for (const Name tag : {game::tag::Player, game::tag::Player2}) {
        const auto fighter = world_.findByTag(tag).component<game::FighterHealth>();
        if (fighter && heal(fighter->CurrentHealth, game::fullHealth)) ++blowsTaken;
    }
}

}  // namespace playtest
