/*
 * Feeds the wave cycle with enemies and tells the stage manager when a section is over. Startwave
 * switches a StageSpawner on; its SpawnEnemy brings placed enemies back, while SingleStageSpawner
 * creates new ones. When the last wave is beaten, SectionSpawner sets isComplete and then calls
 * reportSectionEnd, and the manager reads that flag to find which section to close.
 */
#include "game/flow/stage/sections/section_spawners.h"

#include "engine/core/world.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"
#include "game/enemies/waves/bring_back.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/save_manager.h"
#include "game/names.h"

namespace game {
namespace {

constexpr int gentleHealthCut = 30;

/// An enemy of a section comes straight for the fighter, with nothing left of its last fight.
void setOnTheAttack(const engine::Object& enemy) {
    using namespace pose;
    // Poses still raised from the last fight could otherwise play on the enemy's return. This
    // comes before the check below, so an enemy without a brain or movement is cleared too.
    engine::AnimatorRef(enemy.component<engine::Animator>())
        .clear({TakeDamage1, TakeDamage2, TakeDamage3, Slash1, Slash2, Slash3, Slash4, Slash5, Slash6});
    const auto brain = enemy.component<AIStateManager>();
    const auto movement = enemy.component<EnemyMovement>();
    if (!brain || !movement) return;
    movement->DescideNo = ring::near;
    movement->canMove = true;
    brain->NoOfPlayWalk = 0;
    brain->isHit = false;
    brain->myState = State::attack;
}

}  // namespace

void reportSectionEnd(const engine::Component& spawner) {
    if (const auto manager = spawner.findByName(named::StageManager).component<stageManager>()) {
        // The call goes by name, so endreach must stay in the manager's listCalls.
        manager->callAfter("endreach", 0);
    }
}

void StageSpawner::listFields(engine::Fields& fields) {
    SectionSpawner::listFields(fields);
    fields("ActivateDrop", ActivateDrop)("isComplete", isComplete);
}

void StageSpawner::listNeeds(engine::Needs& needs) {
    SectionSpawner::listNeeds(needs);
    needs.named(named::StageManager);
}

void StageSpawner::onStart() {
    Manager = findByName(named::StageManager).component<stageManager>();
    SectionSpawner::onStart();
}

void StageSpawner::SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) {
    const auto health = enemy.component<aiHealthManager>();
    // The exchange runs before health is tested, so the first enemy uses the flag up even if it
    // has no health component.
    if (std::exchange(ActivateDrop, false) && health) health->CanDrop = true;
    bringBack(enemy, spawnPoint);
    setOnTheAttack(enemy);
    // The cut follows bringBack, so it applies to the enemy as it returns, and it is made anew at
    // each return.
    if (health && Manager && Manager->Save && Manager->Save->Difficulty == 0) health->weaken(gentleHealthCut);
}

void SingleStageSpawner::SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) {
    world().create(enemy, spawnPoint.position(), spawnPoint.rotation());
}

void Startwave::onTriggerEnter(engine::Object& other) {
    if (isFighter(other)) start(startwave());
}

engine::Routine Startwave::startwave() {
    co_await engine::seconds(1);
    Stage.switchOn();
}

}  // namespace game
