#pragma once

#include "game/enemies/slots/move_point.h"

namespace game {

enum class Ring { Far, Middle, Near };

/// Which fighter is chosen when both are equally near.
enum class Tie { Fighter1, Fighter2 };

struct FighterChoice {
    engine::ObjectRef fighter;
    /// There were two to choose from.
    bool contested = false;
};

/// The fighter nearest to `seeker`, the only one there is, or none.
FighterChoice nearestFighter(const engine::Component& seeker, Tie tie = Tie::Fighter1);

/// The two slots of a ring: slot 1 on the fighter's +x side, slot 2 on the other.
struct SlotPair {
    SlotRef first;
    SlotRef second;

    bool isComplete() const { return first && second; }
    SlotRef side(int index) const { return index == 0 ? first : second; }
    /// The slot that `enemy` holds, slot 1 if it holds both.
    SlotRef heldBy(const engine::Object& enemy) const;
};

inline bool holds(const engine::Object& enemy, SlotRef slot) { return slot && slot->isHeldBy(enemy); }

/// Infinitely far if the slot is missing.
inline float distanceTo(engine::Vec2 from, SlotRef slot) {
    return slot ? engine::distance(from, slot->position()) : engine::infinity;
}

/// The fighter that an enemy goes for, with that fighter's slots.
struct Quarry {
    engine::ObjectRef player;
    SlotRef point1;
    SlotRef point2;
    SlotRef midpoint1;
    SlotRef midpoint2;
    SlotRef farpoint1;
    SlotRef farpoint2;

    /// Looks the slots up only when the fighter changes. With no fighter there are no slots either.
    void aimAt(engine::ObjectRef fighter);
    SlotPair slots(Ring ring) const;
};

}  // namespace game
