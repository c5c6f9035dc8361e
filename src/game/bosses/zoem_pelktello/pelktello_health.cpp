/*
 * Takes the blows meant for Pelktello and plays out his hurt, his death and what he drops. A
 * landed blow switches his brain off, and Hit() or FlyHit() must switch it on again, or he would
 * stand idle for good.
 */
#include "game/bosses/zoem_pelktello/pelktello_health.h"

#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

/// What every blow costs him, on top of `AttackDamage` if it lands.
constexpr int chipDamage = 5;

}  // namespace

void PelktelloHealthManager::listFields(Fields& fields) {
    EnemyHealth::listFields(fields);
    fields("pickup", pickup);
}

void PelktelloHealthManager::listNeeds(Needs& needs) {
    EnemyHealth::listNeeds(needs);
    needs.child(named::PO);
}

void PelktelloHealthManager::BasicAttackDamage() {
    // Checked before the chip is taken: at 5 health, a blow he is invulnerable to brings him to 0
    // without this check noticing, and the next one finds it.
    if (CurrentHealth <= 0) checkDeathSoon();
    if (!Invulnarable) takeLandedHit();
    CurrentHealth -= chipDamage;
    start(damColor());
}

void PelktelloHealthManager::takeLandedHit() {
    brain().setEnabled(false);
    clearPoses({pose::DamageFly, pose::FlyAttack, pose::Fly, pose::Walking, pose::Idle});
    markHit();
    sufferBasicHit();
    log("Damage Taken");
    log(CurrentHealth);
    // Grounded and flying hurt differ in pose, and FlyHit() has to put the flying pose back
    // afterwards.
    start(brain().FlyMode ? FlyHit() : Hit());
}

Routine PelktelloHealthManager::Hit() {
    co_await EnemyHealth::Hit();
    brain().setEnabled(true);
}

Routine PelktelloHealthManager::FlyHit() {
    co_await holdPose(pose::DamageFly, 0.3F);
    brain().setEnabled(true);
    setPose(pose::Fly);
    Invulnarable = false;
    returnControl();
}

void PelktelloHealthManager::Death() {
    // A call while he still has health does nothing.
    if (CurrentHealth <= 0) start(Destroy());
}

Routine PelktelloHealthManager::Destroy() {
    canhit = false;
    log("Dead");
    clearPoses({pose::Alive, pose::GetUp});
    co_await seconds(1.3F);
    drop(pickup);
    co_await seconds(0.05F);
    object().remove();
}

void PelktelloPowerUp::onTriggerEnter(Object& other) {
    if (!other.hasTag(tag::Pelktello)) return;
    log("Has reached Point heal");
    // While the flag is up, stepping on the spot again starts no second routine.
    if (!CanPowerUp) start(notice());
}

Routine PelktelloPowerUp::notice() {
    CanPowerUp = true;
    for (const float wait : {0.1F, 5.F}) {
        co_await seconds(wait);
        CanPowerUp = false;
    }
}

}  // namespace game
