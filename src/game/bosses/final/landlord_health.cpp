#include "game/bosses/final/landlord_health.h"

#include "game/enemies/enemy_parts.h"
#include "game/fighters/feedback/feedback.h"

namespace game {

using namespace engine;

void LandlordHealth::listFields(Fields& fields) {
    EnemyHealth::listFields(fields);
    fields("MaxHealth", MaxHealth);
}

void LandlordHealth::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO).child(named::POPUP).that(!damNumber.empty(), "a hurt pose in damNumber");
}

void LandlordHealth::BasicAttackDamage() {
    isOpen() ? takeHit() : chipArmour();
    if (traits_.armoured) start(damColor());
}

void LandlordHealth::KnockBackAttack() {
    if (Invulnarable) {
        chipArmour();
    } else {
        TakeKBDamage ? BasicAttackDamage() : takeKnockDown();
    }
    if (traits_.armoured) start(damColor());
}

void LandlordHealth::takeHit() {
    if (traits_.logsHits) log("Has reached basic attack");
    if (traits_.hitEndsFall) clearPose(pose::KnockBack);
    interrupt();
    sufferBasicHit();
    react(Hit());
}

void LandlordHealth::takeKnockDown() {
    interrupt();
    sufferKnockDown(KnockBackAttackDamage);
    react(knockDown({.settleTime = 0.01F,
                     .showsHitWord = traits_.fallShowsHitWord,
                     .opensEarly = !traits_.armoured,
                     .opens = !traits_.armoured,
                     .switchesBrainOn = true,
                     .healthFloor = 20}));
}

void LandlordHealth::interrupt() {
    clearHurtPoses();
    clearSlashes();
    clearPose(pose::Walking);
    markHit();
    brain().setEnabled(false);
}

/// A blow that leaves no health kills in place of the reaction.
void LandlordHealth::react(Routine reaction) {
    onDamaged();
    if (CurrentHealth <= 0) {
        setPose(pose::KnockBack);
        return Death();
    }
    start(std::move(reaction));
    if (!traits_.armoured) start(damColor());
}

void LandlordHealth::chipArmour() {
    if (traits_.armoured) --CurrentHealth;
}

Routine LandlordHealth::Hit() {
    co_await flinch(0.3F);
    if (!traits_.armoured) Invulnarable = false;
    co_await seconds(0.1F);
    brain().setEnabled(true);
    returnControl();
}

void LandlordHealth::Death() {
    if (CurrentHealth <= 0) die();
}

void LandlordHealth::die() {
    Invulnarable = true;
    canhit = false;
    showDeath();
    if (!std::exchange(isdead, true)) start(Destroy());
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
    if (_shaker) _shaker->ShakeScreen();
}

Routine MegaMind2BottomHealthManager::lieDead() { co_await seconds(1.4F); }

void MegaMindAIPhase3HealthManager::onFrame() {
    Death();  // Blows on its armour take health without looking whether any is left.
    LandlordHealth::onFrame();
}

}  // namespace game
