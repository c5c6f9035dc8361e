#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics.h"

namespace game {

/// Plays an animation that was made for a sprite in the world on the UI image beside it.
class uispriteanim : public engine::Component {
public:
    engine::AnimationAsset controller;

    void listFields(engine::Fields& fields) override { fields("controller", controller); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::Image>("Image"); }
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<engine::Image> imageCanvas;
    engine::Ref<engine::Sprite> fakeRenderer;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
