#pragma once

#include "engine/core/component.h"

namespace game {

/// The hit box of William's beam: knocks down any fighter who enters it, or who stands there when it appears.
class Beam : public engine::Component {
public:
    bool isWorking = false;

    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

    /// Knocks fighter 1 down a moment later.
    engine::Routine StartWait(engine::ObjectRef fighter);
};

}  // namespace game
