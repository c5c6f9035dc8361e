#include "game/bosses/final/finale.h"

#include "game/enemies/street/street_health.h"
#include "game/enemies/waves/bring_back.h"
#include "game/tags.h"

namespace game {

using namespace engine;

namespace {

/// The closing sweep: one hit on everything tagged "Enemy". It runs in every frame, for those who survive a hit,
/// but not while time stands still: nobody can fall then, and the hits would pile up.
void Fire(const World& world, StartLimit& limit) {
    if (!limit.allows(world.clock())) return;
    for (const ObjectRef enemy : world.findAllByTag(tag::Enemy)) {
        if (const auto health = enemy.component<aiHealthManager>()) {
            health->SpecialAttack();
        } else if (const auto prop = enemy.component<HitTarget>();
                   prop && prop->targetKind() == HitTarget::Kind::Prop) {
            prop->BasicAttackDamage();
        }
    }
}

}  // namespace

void MegaMindWaveSpawner::listFields(Fields& fields) {
    WaveList::listFields(fields);
    fields("Boss", Boss)("HUD", HUD)("BossUI", BossUI)("GateOB", GateOB)("vic", vic);
}

void MegaMindWaveSpawner::listNeeds(Needs& needs) {
    WaveList::listNeeds(needs);
    needs.tagged(tag::Midpoint).filled(static_cast<bool>(Boss), "Boss");
    needs.filled(static_cast<bool>(GateOB), "GateOB").filled(static_cast<bool>(vic), "vic");
}

void MegaMindWaveSpawner::onStart() {
    GateOB.hide();
    vic.hide();
    WaveList::onStart();
}

void MegaMindWaveSpawner::onFrame() {
    if (Boss) return WaveList::onFrame();
    BossUI.hide();
    Fire(world(), sweepLimit_);
    if (enemiesRemain()) return;
    HUD.show();
    if (!findByTag(tag::MegaManP3)) start(victory());
}

void MegaMindWaveSpawner::SpawnEnemy(Object& enemy, const Object& spawnPoint) {
    if (const auto health = enemy.component<aiHealthManager>()) health->CanDrop = true;
    bringBack(enemy, spawnPoint);
}

Routine MegaMindWaveSpawner::victory() {
    co_await victorySequence(world(), vic, GateOB, realSeconds(1));
    object().remove();
}

void MegamindDeath::onFrame() {
    if (bossIsGone()) Fire(world(), sweepLimit_);
    ArenaWatcher::onFrame();
}

}  // namespace game
