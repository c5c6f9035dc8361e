/*
 * Moves scenery by the clock and by the camera. Parallax stays idle until Findplayer has found the
 * camera, one second after the start.
 */
#include "game/flow/stage/scenery/motion.h"

#include "engine/core/world.h"
#include "game/tags.h"

namespace game {

void Float::onFrame() {
    const auto bob = static_cast<float>(std::sin(world().clock().time()));
    object().setPosition({object().position().x, originalY + floatYStrength * bob});
}

void Parallax::listFields(engine::Fields& fields) { fields("layerTransform", layerTransform)("smoothing", smoothing); }

void Parallax::Findplayer() {
    cam = findByTag(tag::MainCamera);
    if (cam) previousCamPosition = cam->position();
    parallaxSpeed.clear();
    // An empty layer still gets an entry, so that both lists keep the same indices.
    for (const engine::ObjectRef& layer : layerTransform) parallaxSpeed.push_back(layer ? -layer->z : 0);
}

void Parallax::onFrame() {
    if (!cam) return;
    const float share = std::min(smoothing * frameTime(), 1.F);
    for (std::size_t index = 0; index < parallaxSpeed.size(); ++index) {
        const engine::ObjectRef& layer = layerTransform[index];
        // If the camera moves 2 to the right, a layer with z 0.5 gets a shift of 1 to the right,
        // of which this frame takes the share.
        parallax = (previousCamPosition.x - cam->position().x) * parallaxSpeed[index];
        if (layer) layer->setPosition(layer->position() + engine::Vec2{parallax * share, 0});
    }
    previousCamPosition = cam->position();
}

}  // namespace game
