#pragma once

#include "engine/core/component.h"

namespace game {

/// A summoned bouncer's entrance: he stands and shows his "ready" pose before he starts to think.
class bouncerSpawn : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    engine::Routine spawn();
};

}  // namespace game
