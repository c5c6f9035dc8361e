/*
 * Places each slot anew every frame from its starting offset and its parent's transform, so a slot
 * that was pushed aside returns by itself. Each place is chosen between the slot's own side and
 * the mirrored one, then clamped to the fence.
 */
#include "game/fighters/slot_fence.h"

#include <algorithm>

#include "game/fighters/picture_fence.h"
#include "game/flow/state/camera_rigs.h"
#include "game/street.h"

namespace game {

using namespace engine;

void SlotFence::onStart() {
    hanging_.clear();
    for (const ObjectRef& slot : slots) {
        const bool folds = std::ranges::any_of(folding, [&](const ObjectRef& some) { return some == slot; });
        hanging_.push_back({slot, slot ? slot->localPosition : Vec2{}, folds});
    }
}

void SlotFence::onLateFrame() {
    float left = -infinity;
    float right = infinity;
    const auto rig = findModeRig(world());
    if (rig && rig->confiner) {
        const auto fence = sibling<PictureFence>();
        // With a margin of 1.1 and a reach of 1.4 this is -0.3, which lets slots hang 0.3 outside
        // the bounds.
        const float inset = (fence ? fence->margin : 0) - reach;
        left = rig->confiner->bounds().min.x + inset;
        right = rig->confiner->bounds().max.x - inset;
    }
    const auto inside = [&](float x, float margin) { return x >= left + margin && x <= right - margin; };
    for (Hanging& hang : hanging_) {
        if (!hang.slot || !hang.slot->parent()) continue;
        const Transform& fighter = hang.slot->parent()->transform();
        const Vec2 own = fighter.point(hang.offset);
        const Vec2 mirrored = fighter.point({-hang.offset.x, hang.offset.y});
        if (hang.folded && inside(own.x, unfoldMargin)) hang.folded = false;
        // With the right fence at 10 and an `unfoldMargin` of 1, a slot folds once its own place
        // passes 10 and returns at 9. It stays put if the mirrored place is outside too.
        if (hang.folds && !hang.folded && !inside(own.x, 0) && inside(mirrored.x, 0)) hang.folded = true;
        const Vec2 at = hang.folded ? mirrored : own;
        // `std::clamp` needs its low bound first, and a narrow stretch could make the two cross.
        const Vec2 fenced{std::clamp(at.x, std::min(left, right), std::max(left, right)),
                          std::clamp(at.y, street::front, street::back)};
        if (hang.slot->position() != fenced) hang.slot->setPosition(fenced);
    }
}

}  // namespace game
