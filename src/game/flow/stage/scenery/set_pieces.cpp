/*
 * Small set pieces that drive their sibling animator or remove their own object after a delay.
 */
#include "game/flow/stage/scenery/set_pieces.h"

#include "engine/animation/animator.h"
#include "game/tags.h"

namespace game {

using engine::Animator;
using engine::AnimatorRef;

// Despite its name, the value is a playback speed and not a starting point.
void animofset::onStart() { AnimatorRef(sibling<Animator>()).setSpeed(OFFSET); }

void carguardcontrol::go() {
    const AnimatorRef animator = sibling<Animator>();
    // The three flags are checked independently, so a scene that sets two raises both.
    if (level1) animator.raise("level1");
    if (level2) animator.raise("level2");
    if (level3) animator.raise("level3");
}

void looscript::setWalking(const engine::Object& visitor, bool walking) {
    if (visitor.hasTag(tag::Player)) AnimatorRef(sibling<Animator>()).set("walk", walking);
}

engine::Routine DestroyMarker::expire() {
    co_await engine::seconds(0.5F);
    object().remove();
}

}  // namespace game
