#pragma once

#include "engine/physics/collider_index.h"

namespace engine {

/// Keeps the pairs of colliders that are near each other, and tells their objects when they meet, stay and part.
class Contacts {
public:
    /// Solid colliders this close touch, so that a body resting against a wall stays in contact with it.
    static constexpr float skin = 0.01F;

    void step(ColliderIndex& index);

private:
    struct Pair {
        std::shared_ptr<Placement> older;
        std::shared_ptr<Placement> newer;
        bool trigger = false;
        bool overlapping = false;  ///< As this step found them.
        bool entered = false;      ///< As their objects have been told.

        auto key() const { return std::pair(older->serial, newer->serial); }
        bool bothOn() const { return older->collider != nullptr && newer->collider != nullptr; }
    };

    void addNeighbours(ColliderIndex& index);
    static void deliver(Pair& pair);

    std::vector<Pair> pairs_;  ///< Sorted by key.
};

}  // namespace engine
