#pragma once

#include "engine/animation/animator.h"
#include "game/poses.h"
#include "game/specials/side.h"

namespace game {

/// Something that drops to the floor and lies there until a fighter walks over it.
class Item : public engine::Component {
public:
    void listCalls(engine::Calls& calls) override { calls("onGround", &Item::onGround); }
    void onTriggerEnter(engine::Object& other) override {
        if (const Side* side = sideOf(other)) offerTo(*side);
    }

protected:
    virtual void offerTo(const Side& side) = 0;

    void dropIn(float seconds) {
        anim = sibling<engine::Animator>();
        callAfter("onGround", seconds);
    }
    void showTaken() const {
        anim.clear(pose::Loop);
        anim.raise(pose::Pickup);
    }

private:
    void onGround() const { anim.raise(pose::Loop); }

    engine::AnimatorRef anim;
};

}  // namespace game
