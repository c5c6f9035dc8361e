#include "game/fighters/slot_fence.h"

#include "game/fighters/picture_fence.h"
#include "game/flow/state/camera_rigs.h"
#include "game/street.h"

namespace game {

using namespace engine;

void SlotFence::onStart() {
    offsets_.clear();
    for (const ObjectRef& slot : slots) offsets_.push_back(slot ? slot->localPosition : Vec2{});
}

void SlotFence::onLateFrame() {
    float left = -infinity;
    float right = infinity;
    const auto rig = findModeRig(world());
    if (rig && rig->confiner) {
        const auto fence = sibling<PictureFence>();
        const float inset = (fence ? fence->margin : 0) - reach;
        left = rig->confiner->bounds().min.x + inset;
        right = rig->confiner->bounds().max.x - inset;
    }
    for (std::size_t index = 0; index < slots.size() && index < offsets_.size(); ++index) {
        const ObjectRef& slot = slots[index];
        if (!slot || !slot->parent()) continue;
        const Vec2 hanging = slot->parent()->transform().point(offsets_[index]);
        const Vec2 fenced{std::clamp(hanging.x, std::min(left, right), std::max(left, right)),
                          std::clamp(hanging.y, street::front, street::back)};
        if (slot->position() != fenced) slot->setPosition(fenced);
    }
}

}  // namespace game
