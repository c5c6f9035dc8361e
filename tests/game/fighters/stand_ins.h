#pragma once

#include "game/fighters/hit_target.h"
#include "support/tiny_game.h"

namespace testing_support {

/// A target that notes what is done to it: 'b' for a basic hit, 'k' for a knock-down.
struct Dummy : engine::Component, game::HitTarget {
    Kind kind = Kind::StreetEnemy;
    bool guarding = false;
    bool invulnerable = false;
    bool interrupted = false;
    int health = 1000;
    std::string blows;

    void listFields(engine::Fields& fields) override { fields("kind", kind, {"Prop", "StreetEnemy", "Other"}); }
    Kind targetKind() const override { return kind; }
    void BasicAttackDamage() override { take('b'); }
    void KnockBackAttack() override { take('k'); }
    int remainingHealth() const override { return health; }
    bool isGuarding() const override { return guarding; }
    bool isInvulnerable() const override { return invulnerable; }
    void interruptAttack() override { interrupted = true; }

    void take(char blow) {
        blows += blow;
        if (!invulnerable) --health;
    }
};

/// A dummy within reach of both fighters as they spawn.
inline const std::string dummyAhead =
    "{name: Dummy, tag: Enemy, layer: Enemy, at: [5.3, -2.8], StandIn: {}, Body: {}, Collider: {size: [0.9, 0.4]}}";

}  // namespace testing_support
