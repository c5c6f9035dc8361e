/*
 * Wraps the base's handling of blows so that each body can react in its own way, as its `Form`
 * tells. Both kinds of blow note whether they are accepted, let the base act, and then report to
 * `afterBlow`, which takes the armour's toll and starts the colour routine.
 */
#include "game/bosses/final/landlord_health.h"

#include "game/enemies/enemy_parts.h"
#include "game/fighters/feedback/feedback.h"

namespace game {

using namespace engine;

void LandlordHealth::listFields(Fields& fields) {
    ChampionHealth::listFields(fields);
    fields("MaxHealth", MaxHealth);
}

void LandlordHealth::listNeeds(Needs& needs) {
    ChampionHealth::listNeeds(needs);
    needs.that(!damNumber.empty(), "a hurt pose in damNumber");
}

void LandlordHealth::BasicAttackDamage() {
    // Asked before the base acts, since the answer must describe the moment at which the blow
    // arrived.
    const bool accepted = isOpen();
    if (accepted && form_.hitEndsFall) clearPose(pose::KnockBack);
    ChampionHealth::BasicAttackDamage();
    afterBlow(accepted);
}

void LandlordHealth::KnockBackAttack() {
    const bool accepted = !Invulnarable;
    // `BasicAttackDamage` calls `afterBlow` itself, so returning here keeps one blow from being
    // counted twice.
    if (accepted && TakeKBDamage) return BasicAttackDamage();
    ChampionHealth::KnockBackAttack();
    afterBlow(accepted);
}

void LandlordHealth::afterBlow(bool accepted) {
    if (accepted) onDamaged();
    // A refused blow on armour takes 50 to 49. Nothing here stops at 0, which is why the last form
    // calls `Death` in every frame.
    if (!accepted && form_.armoured) --CurrentHealth;
    // An armoured body starts this on every blow, the others only on an accepted blow that leaves
    // them some health.
    if (form_.armoured || (accepted && CurrentHealth > 0)) start(damColor());
}

Routine LandlordHealth::Hit() {
    co_await flinch(0.3F);
    co_await shakeOffHit(!form_.armoured);
}

Routine LandlordHealth::KnockBack() {
    return knockDown({.settleTime = 0.01F,
                      .showsHitWord = form_.fallShowsHitWord,
                      .opensEarly = !form_.armoured,
                      .opens = !form_.armoured,
                      .switchesBrainOn = true,
                      .healthFloor = secondWind});
}

Routine LandlordHealth::Destroy() {
    co_await lieDead();
    object().remove();
    dropByChance();
}

void MegaMind2TopHealthManager::listNeeds(Needs& needs) {
    LandlordHealth::listNeeds(needs);
    needs.named(named::Checker);
}

void MegaMind2TopHealthManager::onStart() {
    LandlordHealth::onStart();
    _shaker = findByName(named::Checker).component<CameraShaker>();
}

void MegaMind2TopHealthManager::onDamaged() {
    // `listNeeds` asks for the named object but not for a `CameraShaker` on it, so the reference
    // may be empty.
    if (_shaker) _shaker->ShakeScreen();
}

Routine MegaMind2BottomHealthManager::lieDead() { co_await seconds(1.4F); }

void MegaMindAIPhase3HealthManager::onFrame() {
    Death();  // Blows on its armour take health without looking whether any is left.
    LandlordHealth::onFrame();
}

}  // namespace game
