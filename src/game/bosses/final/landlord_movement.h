#pragma once

#include "game/enemies/movement/enemy_movement.h"

namespace game {

/// The Landlord on foot, who shoves anybody out of the near slot that he wants.
struct MegaMindAiMovement : EnemyMovement {
    MegaMindAiMovement();
};

/// His flying half. It follows its slot along the roof, but keeps to the height of `FlyPoint`.
class MegaMind2TopAiMovement : public EnemyMovement {
public:
    engine::ObjectRef FlyPoint;

    MegaMind2TopAiMovement();

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;

protected:
    void stepTowards(engine::Vec2 goal, float step, float lift) override;
};

/// His legs, which never settle at a slot.
struct MegaMind2BottomAiMovement : EnemyMovement {
    MegaMind2BottomAiMovement();

    void onCollisionEnter(engine::Object& other) override { onCollisionStay(other); }
    void onCollisionStay(engine::Object& other) override;
};

/// His last form.
struct MegaMindAIPhase3Movement : EnemyMovement {
    MegaMindAIPhase3Movement();
};

}  // namespace game
