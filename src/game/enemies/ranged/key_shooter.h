#pragma once

#include "engine/animation/animator.h"

namespace game {

/// Throws its projectile whenever V is pressed: a stand for trying out throws. It stands in no stage.
class Ranged : public engine::Component {
public:
    engine::Template projectile;
    engine::ObjectRef firepoint;
    engine::Ref<engine::Animator> myAnim;

    void listFields(engine::Fields& fields) override {
        fields("projectile", projectile)("firepoint", firepoint)("myAnim", myAnim);
    }
    void onFrame() override;

private:
    engine::Routine shoot();
};

}  // namespace game
