// The damage calls of `FighterHealth`, and how a fighter reels from them.

#include "engine/render/sprite.h"
#include "game/fighters/feedback/blow_effects.h"
#include "game/fighters/feedback/feedback.h"
#include "game/fighters/fighter.h"
#include "game/fighters/fighter_state.h"
#include "game/poses.h"

namespace game {

using engine::seconds;

void FighterHealth::BasicAttackDamage() {
    if (!acceptBlow()) return;
    log("Damage Taken");
    CurrentHealth -= AttackDamage;
    log(CurrentHealth);
    react(Hit(), false);
}

void FighterHealth::KnockBackAttack() {
    if (!acceptBlow()) return;
    // Makes `acceptBlow` refuse further blows until the end of `KnockBack`, even if another
    // routine lowers `Invulnarable` earlier.
    HasEnteredKnockBack = true;
    myAnim.clear({pose::Idle, pose::Walking});
    log("Knocked Back");
    CurrentHealth -= KnockBackAttackDamage;
    react(KnockBack(), true);
}

void FighterHealth::knockedDownBy(engine::ObjectRef thing) {
    // Held just for the call: `react` passes it to the effects before `KnockBackAttack` returns,
    // so it can be emptied straight after.
    blowingThing_ = thing;
    KnockBackAttack();
    blowingThing_ = {};
}

void FighterHealth::BasicBlack() {
    // A blow of 10 takes 10 stamina; nothing here stops it at 0.
    if (combat) combat->currentStamina -= static_cast<float>(AttackDamage);
    if (const auto feedback = sibling<Feedback>()) feedback->ShakeScreen();
    if (const auto effects = sibling<BlowEffects>()) effects->blocked();
}

// Does not ask `acceptBlow`, so it strikes an invulnerable fighter too.
void FighterHealth::TaxiKnockBack() {
    if (!isWhole()) return;
    myAnim.clear({pose::Running, pose::Walking, pose::Block});
    dropCombo();
    movement->isHit = true;
    movement->canMove = false;
    log(" taxi Knocked Back");
    CurrentHealth -= KnockBackAttackDamage;
    react(KnockBack(), true);
    if (CanRespawn) {
        start(respawn());
    } else if (CurrentHealth == 0 && SM && (*SM).*traits_.lives != 0) {
        log("Has reached is dead");
        // Keeps `spendLifeIfBeaten` from charging a second life for this defeat. A health below 0
        // does not come here: the next frame step clamps it and spends the life.
        CanRespawn = true;
        Death();
        --((*SM).*traits_.lives);
    }
}

void FighterHealth::ComboAttackDamage() {
    if (!isWhole() || Invulnarable) return;
    dropCombo();
    log("Combo Damage Taken");
    CurrentHealth -= comboAttackDamage;
    log(CurrentHealth);
    react(Hit(), false);
}

/// Answers whether a blow gets through, and if so breaks off whatever the fighter was doing.
bool FighterHealth::acceptBlow() {
    if (!isWhole() || Invulnarable || CurrentHealth == 0 || HasEnteredKnockBack) return false;
    dropCombo();
    if (SM) (*SM).*traits_.isDead = false;
    myAnim.clear({pose::AirPunch, pose::Jumping, pose::Slash1, pose::Slash2, pose::Slash3, pose::Elbow, pose::Running});
    if (traits_.losesComboAndBlock) myAnim.clear(pose::Block);
    playerState->currentState = PLAYERSTATE::IDLE;
    loseControl();
    return true;
}

// `regainControl` leaves `Invulnarable` and `_canAttack` alone, so the routines that call it lower
// `Invulnarable` themselves.
void FighterHealth::loseControl() {
    Invulnarable = true;
    combat->_canAttack = combat->attack = false;
    combat.switchOff();
    movement->walkSpeed = FighterMovement::walkingPace;
    movement->isHit = true;
    movement->canMove = false;
    movement.switchOff();
}

void FighterHealth::regainControl() {
    combat->attack = true;
    combat.switchOn();
    movement->isHit = false;
    movement->canMove = true;
    movement.switchOn();
}

void FighterHealth::dropCombo() {
    if (traits_.losesComboAndBlock) combat->hits = 0;
}

void FighterHealth::dropBlock() {
    if (traits_.losesComboAndBlock) combat->isBlocking = false;
}

void FighterHealth::react(engine::Routine reaction, bool knockedDown) {
    // Already done by `loseControl` for blows that pass `acceptBlow`, but needed for
    // `TaxiKnockBack` and `ComboAttackDamage`, which come here without it.
    combat->attack = false;
    movement.switchOff();
    start(std::move(reaction));
    start(damColor());
    if (const auto effects = sibling<BlowEffects>()) effects->suffered(knockedDown, blowingThing_);
}

engine::Name FighterHealth::drawHurtPose() { return engine::entry(damNumber, random().index(damNumber)); }

engine::Routine FighterHealth::Hit() {
    // Drawn once and kept, since a second draw could clear another pose than the one raised.
    const engine::Name hurt = drawHurtPose();
    Invulnarable = true;
    combat->_canAttack = false;
    myAnim.raise(hurt);
    co_await seconds(0.15F);
    myAnim.clear(hurt);
    co_await seconds(0.01F);
    Invulnarable = false;
    dropBlock();
    regainControl();
}

engine::Routine FighterHealth::KnockBack() {
    const engine::Name hurt = drawHurtPose();
    myAnim.raise(pose::Downed);
    co_await seconds(Downtime);
    myAnim.clear(pose::Downed);
    myAnim.raise(pose::GetUp);
    co_await seconds(IdleTime);
    myAnim.clear({pose::GetUp, hurt});
    myAnim.raise(pose::Idle);
    co_await seconds(0.1F);
    // With the default times control returns after 0.8 + 0.4 + 0.1 = 1.3 seconds, and blows count
    // again 0.01 seconds later.
    regainControl();
    co_await seconds(0.01F);
    HasEnteredKnockBack = Invulnarable = false;
    dropBlock();
}

engine::Routine FighterHealth::damColor() {
    if (!sprite) co_return;
    sprite->color = engine::red;
    co_await seconds(0.05F);
    // Ends on white, not on the colour before, so overlapping flashes cannot leave the sprite red.
    sprite->color = engine::white;
}

}  // namespace game
