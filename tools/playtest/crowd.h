#pragma once

#include <vector>

#include "engine/core/world.h"

namespace game {
class EnemyHealth;
}

namespace playtest {

/// A fight to be measured: extra street enemies ahead of the fighters, and nobody falls while it lasts.
class Crowd {
public:
    Crowd(engine::World& world, int count, float spacing = 0.8F);

    /// After every frame: counts the blows that have landed, and heals them.
    void sustain();

    int blowsDealt = 0;
    int blowsTaken = 0;

private:
    engine::World& world_;
    std::vector<engine::Ref<game::EnemyHealth>> enemies_;
};

}  // namespace playtest
