/*
 * A fighter entering the trigger starts the Attack routine, which holds the animation flag for 3.5
 * s. The harm is done apart from it, when the clip calls damage, so what counts is who is in reach
 * at that moment and not who set the shark off.
 */
#include "game/flow/stage/hazards/shark.h"

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/fighters/fighter.h"
#include "game/flow/stage/hazards/knock_down.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

void ShawkAttack::listFields(engine::Fields& fields) {
    fields("anim", anim)("attackPos", attackPos)("targetlayer", targetlayer);
}

void ShawkAttack::onTriggerEnter(engine::Object& other) {
    if (isFighter(other)) start(Attack());
}

engine::Routine ShawkAttack::Attack() {
    constexpr engine::Name bite = "Attack";
    co_await engine::nextFrame();
    anim.raise(bite);
    co_await engine::seconds(3.5F);
    anim.clear(bite);
}

void ShawkAttack::damage() {
    if (!attackPos) return;
    const engine::Hit bitten = world().physics().circleCast(attackPos->position(), 1, {1, 0}, 0.5F, targetlayer);
    if (!bitten) return;
    // The cast reports a single hit, so one bite knocks down one fighter at most.
    if (bitten.object->name() == named::Fighter1) knockDownFighter(findByTag(tag::Player), *attackPos);
    if (bitten.object->name() == named::Fighter2) knockDownFighter(findByTag(tag::Player2), *attackPos);
}

}  // namespace game
