/*
 * Hands the fight from one form to the next by hiding and showing bodies that the scene already
 * holds. `onStart` hides what belongs to later phases; `onFrame` then watches the first body's
 * health, and after that whether the lower half still exists, and starts one routine for each
 * change. Both routines swap the health bars first, play the transform pose on the outgoing body
 * and only then put the successor in its place. The two `hasinsta` flags are latches: each routine
 * starts once, and the third phase cannot begin before the second has.
 */
#include "game/bosses/final/phase_chain.h"

#include "engine/animation/animator.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

/// Quirk: the first form splits at exactly this health. One that skips it dies, and the fight goes no further.
constexpr int splittingHealth = 10;

Routine transform(ObjectRef body) {
    const AnimatorRef animator(body.component<Animator>());
    animator.raise(pose::Transform);
    co_await seconds(1);
    animator.clear(pose::Transform);
}

void showInPlaceOf(ObjectRef body, ObjectRef former) {
    body.show();
    if (!body || !former) return;
    body->setPosition(former->position());
    body->z = former->z;
}

}  // namespace

void MegaMindHolderScript::listFields(Fields& fields) {
    fields("MegaMind1", MegaMind1)("MegaMind2Bottom", MegaMind2Bottom)("MegaMind2Top", MegaMind2Top);
    fields("MegaMind3", MegaMind3)("Spawner", Spawner)("gate", gate);
    fields("MegaMin1UI1", MegaMin1UI1)("MegaMin1UI2", MegaMin1UI2)("MegaMin1UI3", MegaMin1UI3);
}

void MegaMindHolderScript::listNeeds(Needs& needs) {
    const auto first = MegaMind1.component<MegaMindHealthManager>();
    needs.filled(static_cast<bool>(first), "MegaMind1").filled(static_cast<bool>(MegaMind2Bottom), "MegaMind2Bottom");
    needs.filled(static_cast<bool>(MegaMind2Top), "MegaMind2Top").filled(static_cast<bool>(MegaMind3), "MegaMind3");
    needs.that(!object().componentInParents<EnemyHealth>(), "a place outside the bodies that it hides");
    if (!first) return;
    // The hits must land on 10 exactly. With 100 health, 15 damage passes, as 90 % 15 is 0 and the
    // sixth hit leaves 10; 20 damage fails, as 90 % 20 is 10. Testing the damage first also keeps
    // a zero out of the division.
    needs.that(first->AttackDamage > 0 && (first->InitialHealth - splittingHealth) % first->AttackDamage == 0,
               "a first form whose hits bring it to exactly 10 health");
}

void MegaMindHolderScript::onStart() {
    for (const ObjectRef later : {MegaMind2Bottom, MegaMind2Top, MegaMind3, Spawner, gate, MegaMin1UI2, MegaMin1UI3}) {
        later.hide();
    }
    hasinstaMegaMind2 = false;
    hasinstaMegaMind3 = false;
}

void MegaMindHolderScript::onFrame() {
    // The last change removes `MegaMind2Top`, which ends this watch for good.
    if (!MegaMind1 || !MegaMind2Top) return;
    const auto first = MegaMind1.component<MegaMindHealthManager>();
    if (first && first->CurrentHealth == splittingHealth) {
        // In every frame, as the end of the hurt reaction switches the brain on again.
        MegaMind1.component<EnemyBrain>().switchOff();
        if (!std::exchange(hasinstaMegaMind2, true)) start(ActivatePhase2());
    }
    // The exchange must stay last: `&&` reaches it only when the other two hold, so the latch is
    // not used up early.
    if (hasinstaMegaMind2 && !MegaMind2Bottom && !std::exchange(hasinstaMegaMind3, true)) start(ActivatePhase3());
}

Routine MegaMindHolderScript::ActivatePhase2() {
    MegaMin1UI1.hide();
    MegaMin1UI2.show();
    co_await seconds(0.1F);
    co_await transform(MegaMind1);

    showInPlaceOf(MegaMind2Bottom, MegaMind1);
    showInPlaceOf(MegaMind2Top, MegaMind1);
    MegaMind1.hide();
}

Routine MegaMindHolderScript::ActivatePhase3() {
    // The upper half must not go on fighting during the wait and the transformation, 1.6 s
    // together.
    MegaMind2Top.component<EnemyBrain>().switchOff();
    MegaMin1UI2.hide();
    MegaMin1UI3.show();
    co_await seconds(0.6F);

    AnimatorRef(MegaMind2Top.component<Animator>())
        .clear({pose::TakeDamage1, pose::TakeDamage2, pose::TakeDamage3, pose::Slash1, pose::Slash2, pose::Slash3,
                pose::Walking, pose::KnockBack, pose::GetUp});
    co_await transform(MegaMind2Top);

    showInPlaceOf(MegaMind3, MegaMind2Top);
    MegaMind2Top.hide();
    Spawner.show();
    // Removal comes last because `showInPlaceOf` reads this body's position and depth.
    MegaMind2Top.remove();
}

}  // namespace game
