/*
 * Taps Jump while the cue on one of two tagged bodies is visible and that body's clip has run for
 * half a second. The first body that qualifies ends the search.
 */
#include "playtest/bot/shockwaves.h"

#include "engine/animation/animator.h"
#include "engine/render/world_text.h"
#include "game/tags.h"

namespace playtest {

using namespace engine;

bool jumpShockwave(const World& world, Hands& hands) {
    constexpr float reactionTime = 0.5F;  // From the start of the wind-up.
    for (const Name tag : {game::tag::MegaManP2Bottom, game::tag::MegaManP3}) {
        const ObjectRef body = world.findByTag(tag);
        const auto cue = body.child("Cue").component<WorldText>();
        if (!cue || cue->color.a == 0 || body.component<Animator>()->clipTime() < reactionTime) continue;
        hands.tap(Action::Jump);
        return true;
    }
    return false;
}

}  // namespace playtest
