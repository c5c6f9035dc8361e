#pragma once

#include "engine/animation/animator.h"

namespace game {

/// A shark that bites when a fighter comes near.
class ShawkAttack : public engine::Component {
public:
    engine::AnimatorRef anim;
    engine::ObjectRef attackPos;
    engine::LayerMask targetlayer;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("damage", &ShawkAttack::damage); }
    void onTriggerEnter(engine::Object& other) override;

    /// The bite: an event of its clip.
    void damage();

private:
    engine::Routine Attack();
};

}  // namespace game
