#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game {

/// Keeps the slots that hang around a fighter where the fighters can reach whoever waits in them: on the street, and
/// no farther beyond the ends of the picture's walkable stretch than `reach`. By an end of a section, the slots on that
/// side close up on the end instead of keeping their holders out of reach.
class SlotFence : public engine::Component {
public:
    std::vector<engine::ObjectRef> slots;
    float reach = 1.4F;

    void listFields(engine::Fields& fields) override { fields("slots", slots)("reach", reach); }
    void onStart() override;
    void onLateFrame() override;

private:
    /// Where each slot hangs when nothing is in the way.
    std::vector<engine::Vec2> offsets_;
};

}  // namespace game
