#pragma once

#include "engine/core/component.h"

namespace game {

/// A jitter that dies down, begun afresh every second.
class ObjectShake : public engine::Component {
public:
    float shake_intensity = 0.3F;
    float shake_decay = 0.002F;  ///< For each frame.

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("Shake", &ObjectShake::Shake); }
    void onStart() override { callRepeating("Shake", 0.2F, 1); }
    void onFrame() override;

private:
    void Shake();
    engine::Vec2 drawOffset();

    float temp_shake_intensity = 0;
    engine::Vec2 originPosition;
    float originRotation = 0;
};

}  // namespace game
