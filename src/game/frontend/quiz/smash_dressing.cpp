/*
 * Hides the black overlay when switched on, and works out the selector's sounds, picture height
 * and highlight clearing by comparing its state with that of the previous late frame.
 */
#include "game/frontend/quiz/smash_dressing.h"

#include "game/tags.h"

namespace game {

void LiftBlack::onSwitchedOn() {
    black_ = findByTag(tag::black);
    black_.hide();
}

void SelectorLook::onLateFrame() {
    const engine::Ref<ButtonSmash> selector = sibling<ButtonSmash>();
    if (!selector) return;
    const float height = object().position().y;
    // The stored height starts at infinity, so the first frame never counts as a rise.
    if (std::exchange(height_, height) < height && push) push->play();
    if (!std::exchange(wasDropping_, selector->TopReached) && selector->TopReached && bump) bump->play();
    if (selector->Sprite) selector->Sprite->object().localPosition.y = std::max(floor - height, 0.F);
    if (!selector->hasCollided) return;
    for (const ButtonSmash::AnswerSet& set : selector->sets) {
        for (const ButtonSmash::Answer& answer : set.answers) answer.highlight.hide();
    }
}

}  // namespace game
