#pragma once

#include <vector>

#include "engine/core/component.h"

namespace game {

/// Keeps the slots that hang around a fighter where the fighters can reach whoever waits in them: on the street, and
/// no farther beyond the ends of the picture's walkable stretch than `reach`. By an end of a section, the slots on that
/// side close up on the end instead of keeping their holders out of reach; those listed in `folding` go round to the
/// open side instead, mirrored, so that nobody waits in a heap between the fighter and the end.
class SlotFence : public engine::Component {
public:
    std::vector<engine::ObjectRef> slots;
    std::vector<engine::ObjectRef> folding;
    float reach = 1.4F;
    /// How far inside the fence a folded slot's own place must come before it goes back there, so that a fighter who
    /// shuffles by the end does not send its holder to and fro.
    float unfoldMargin = 1;

    void listFields(engine::Fields& fields) override {
        fields("slots", slots)("folding", folding)("reach", reach)("unfoldMargin", unfoldMargin);
    }
    void onStart() override;
    void onLateFrame() override;

private:
    struct Hanging {
        engine::ObjectRef slot;
        /// Where it hangs when nothing is in the way.
        engine::Vec2 offset;
        bool folds = false;
        bool folded = false;
    };
    std::vector<Hanging> hanging_;
};

}  // namespace game
