/*
 * Cuts a sideways step to fit both the camera's bounds and the widest gap allowed between the
 * fighters, whichever is tighter.
 */
#include "game/fighters/picture_fence.h"

#include "game/flow/state/camera_rigs.h"
#include "game/tags.h"

namespace game {

namespace {
/// The rig gives fighter 2 more room than fighter 1, which puts the pair a little off centre.
constexpr float offCentre = 0.4F;
}  // namespace

float PictureFence::limit(float step) const {
    const auto rig = findModeRig(world());
    if (!rig || !isEnabled()) return step;
    float left = -engine::infinity;
    float right = engine::infinity;
    if (rig->confiner) {
        left = rig->confiner->bounds().min.x + margin;
        right = rig->confiner->bounds().max.x - margin;
    }
    if (const auto partner = findByTag(object().hasTag(tag::Player) ? tag::Player2 : tag::Player)) {
        // If `maxSize` times the aspect is 8, the gap is 2 * (8 - 1.1 - 0.4) = 13.
        const float widestGap = 2 * (rig->maxSize * engine::Shot::aspect - margin - offCentre);
        left = std::max(left, partner->position().x - widestGap);
        right = std::min(right, partner->position().x + widestGap);
    }
    const float x = object().position().x;
    // The zeroes keep a way back open: 3 beyond the right limit, a step of 1 becomes 0 but -1
    // passes.
    return std::clamp(step, std::min(left - x, 0.F), std::max(right - x, 0.F));
}

}  // namespace game
