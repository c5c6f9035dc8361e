#pragma once

#include <gtest/gtest.h>

#include "game/enemies/enemy_parts.h"
#include "support/tiny_game.h"

namespace testing_support {

/// A bare stage in which fighter 1 stands at (4, -2.7), with the bosses that a test brings.
class ChampionBout : public TinyGame {
public:
    explicit ChampionBout(const std::string& objects, int players = 1) { begin(players, objects); }

    game::EnemyHealth& health(std::string_view boss) { return get<game::EnemyHealth>(boss); }
    game::EnemyBrain& brain(std::string_view boss) { return get<game::EnemyBrain>(boss); }
    game::EnemyMovement& movement(std::string_view boss) { return get<game::EnemyMovement>(boss); }
    int fighterHealth() { return fighter().health->CurrentHealth; }

    bool waitForClip(std::string_view boss, engine::Name clip, float seconds) {
        return runUntil([&] { return get<engine::Animator>(boss).clipName() == clip; }, seconds);
    }

    /// Lands basic hits, each as soon as the boss is open to it.
    void hit(std::string_view boss, int times = 1) {
        game::EnemyHealth& target = health(boss);
        for (int blow = 0; blow < times; ++blow) {
            ASSERT_TRUE(runUntil([&] { return !target.Invulnarable && !target.isBeingKB; }, 10));
            target.BasicAttackDamage();
        }
    }

    void beat(std::string_view boss) {
        health(boss).CurrentHealth = 10;
        hit(boss);
    }
};

}  // namespace testing_support
