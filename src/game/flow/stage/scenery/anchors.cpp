/*
 * Two position rules applied every frame: one pins x to a share of the view, the other pushes an
 * object back inside its bounds.
 */
#include "game/flow/stage/scenery/anchors.h"

#include "engine/camera/view.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/street.h"

namespace game {

void ScreenAnchor::onFrame() {
    object().setPosition({world().view().viewportToWorld({share, 0}).x + offset, object().position().y});
}

void StreetFence::onLateFrame() {
    const auto collider = sibling<engine::Collider>();
    if (!collider) return;
    const engine::Vec2 feet = collider->bounds().centre();
    // Measured at the collider but added to the object, so their offset is kept. With left at -5,
    // a centre at -5.3 moves both by 0.3.
    const engine::Vec2 stray =
        engine::Vec2{std::max(left, std::min(feet.x, right)), std::clamp(feet.y, street::front, street::back)} - feet;
    if (stray.length() > 0.01F) object().setPosition(object().position() + stray);
}

}  // namespace game
