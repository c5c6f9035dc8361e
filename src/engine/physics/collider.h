#pragma once

#include "engine/core/component.h"

namespace engine {

struct Placement;

/// A box, or a circle if it has a radius, that casts find and that meets the colliders of the layers which
/// assets/game.yaml pairs with its object's. Contacts go to the components of the two colliders' own objects: trigger
/// contacts if either is a trigger, else collisions. A solid collider that belongs to no `Body` is a wall.
/// The object's layer is read when the collider is switched on.
class Collider final : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    float radius = 0;
    bool trigger = false;

    /// The upright rectangle around it in the world, also while it is off or hidden.
    Rect bounds() const;

    void listFields(Fields& fields) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override;

private:
    Placement* placement_ = nullptr;
};

}  // namespace engine
