#include "game/flow/stage/scenery/anchors.h"

#include "engine/camera/view.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace game {

void ScreenAnchor::onFrame() {
    object().setPosition({world().view().viewportToWorld({share, 0}).x + offset, object().position().y});
}

void StreetFence::onLateFrame() {
    constexpr float front = -4.5F;
    constexpr float back = -1.4F;
    const auto collider = sibling<engine::Collider>();
    if (!collider) return;
    const float y = collider->bounds().centre().y;
    const float stray = std::clamp(y, front, back) - y;
    if (std::abs(stray) > 0.01F) object().setPosition(object().position() + engine::Vec2{0, stray});
}

}  // namespace game
