#include "game/fighters/feedback/object_shake.h"

namespace game {

void ObjectShake::listFields(engine::Fields& fields) {
    fields("shake_intensity", shake_intensity)("shake_decay", shake_decay);
}

/// Quirk: each round is centred on wherever the last one left the object, so it wanders.
void ObjectShake::Shake() {
    originPosition = object().position();
    originRotation = object().rotation();
    temp_shake_intensity = shake_intensity;
}

void ObjectShake::onFrame() {
    const float strength = temp_shake_intensity;
    if (strength <= 0) return;
    object().setPosition(originPosition + drawOffset() * strength);
    // The nudge goes to the sine and cosine of half the angle: all that a rotation in space has left in the plane.
    const auto nudge = [&] { return 0.2F * random().real(-strength, strength); };
    const float sine = std::sin(engine::radians(originRotation / 2)) + nudge();
    const float cosine = std::cos(engine::radians(originRotation / 2)) + nudge();
    object().setRotation(2 * std::atan2(sine, cosine) / engine::radians(1));
    temp_shake_intensity -= shake_decay;
}

/// A point inside the unit sphere, seen from the front.
engine::Vec2 ObjectShake::drawOffset() {
    while (true) {
        const engine::Vec2 point{random().real(-1, 1), random().real(-1, 1)};
        const float depth = random().real(-1, 1);
        if (point.squaredLength() + depth * depth <= 1) return point;
    }
}

}  // namespace game
