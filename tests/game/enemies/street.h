#pragma once

#include "engine/animation/animator.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"
#include "support/tiny_game.h"

namespace testing_support {

/// An empty stage with the shipped fighters in the middle, for enemies to be put into.
class Street : public TinyGame {
public:
    static constexpr engine::Vec2 middle{30, -3};

    explicit Street(int players = 1) {
        begin(players, "[{name: SpawnPoint, at: [30, -3]}]");
        body(0)->setPosition(middle);
        step();
    }

    /// A template of `enemies/`, this far from the middle, with some of its fields overridden in YAML.
    engine::ObjectRef put(const std::string& kind, engine::Vec2 offset, const std::string& overrides = "") {
        const std::string path = engine::join("test/enemy_", ++made_);
        write("templates/" + path + ".yaml", "extends: enemies/" + kind + "\n" + overrides);
        return world().create(world().templateAt(engine::Name(path)), middle + offset);
    }
    /// A street enemy or thrower that has started, knows the fighters and does nothing by itself.
    game::EnemyBrain& putIdle(const std::string& kind, engine::Vec2 offset, const std::string& overrides = "") {
        game::EnemyBrain& brain = *put(kind, offset, overrides).component<game::EnemyBrain>();
        brain.myState = game::State::idle;
        run(1.1F);
        return brain;
    }

    game::MovePoint& slot(engine::Name name) { return *body(0).child(name).component<game::MovePoint>(); }
    int& fighterHealth(int player = 0) { return fighter(player).health->CurrentHealth; }
    /// Game seconds until the condition holds; infinite if it does not within the limit.
    float timeUntil(const std::function<bool()>& condition, float limit = 10) {
        const double began = world().clock().time();
        return runUntil(condition, limit) ? static_cast<float>(world().clock().time() - began) : engine::infinity;
    }
    bool fighterIsHurtWithin(float limit) {
        const int before = fighterHealth();
        return runUntil([&] { return fighterHealth() < before; }, limit);
    }

private:
    int made_ = 0;
};

}  // namespace testing_support
