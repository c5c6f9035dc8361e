/*
 * Lets an animator work on an added, switched-off sprite, and copies that sprite's picture to the
 * UI image every frame.
 */
#include "game/frontend/ui_sprite_animation.h"

namespace game {

void uispriteanim::onStart() {
    imageCanvas = sibling<engine::Image>();
    fakeRenderer = object().add<engine::Sprite>();
    fakeRenderer.switchOff();
    // Until the animation changes the picture, the copy just gives the image its own one back.
    if (imageCanvas) fakeRenderer->picture = imageCanvas->picture;
    animator = object().add<engine::Animator>();
    animator->animation = controller;
}

void uispriteanim::onFrame() {
    if (imageCanvas && fakeRenderer && animator && animator->animation) imageCanvas->picture = fakeRenderer->picture;
}

}  // namespace game
