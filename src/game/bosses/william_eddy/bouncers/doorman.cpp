/*
 * Lets a street enemy throw out a fighter who enters his trigger, and calls in bouncers on a key
 * count. The sibling health drives both his stage and whether he still acts as doorman. Named
 * delayed calls look up the fighter after 1 second and fetch the pair, so the names here must
 * match those in listCalls.
 */
#include "game/bosses/william_eddy/bouncers/doorman.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_health.h"
#include "game/fighters/fighter_health.h"

namespace game {

using namespace engine;

namespace {

constexpr Name findFighter = "checkForPlayer";
constexpr Name callPair = "checkState";
constexpr Name spawnerName = "EnemySpawner";
constexpr int unhurt = 100;

// Counts the bands that his health has reached: 100 gives 1, 80 gives 2, 30 gives 3 and 20 gives
// 4. The limits themselves belong to the higher stage.
int stageAt(int health) {
    constexpr int bands[] = {80, 40, 20};
    return 1 + static_cast<int>(std::ranges::count_if(bands, [health](int band) { return health <= band; }));
}

}  // namespace

void Level1BossScript::listFields(Fields& fields) { fields("attackAnimations", attackAnimations); }

void Level1BossScript::listCalls(Calls& calls) {
    calls(findFighter, &Level1BossScript::checkForPlayer)(callPair, &Level1BossScript::checkState);
}

void Level1BossScript::listNeeds(Needs& needs) { needs.sibling<aiHealthManager>("aiHealthManager").named(spawnerName); }

void Level1BossScript::onStart() {
    bossHealth = sibling<EnemyHealth>();
    aiSpawner = findByName(spawnerName);
    callAfter(findFighter, 1);
}

void Level1BossScript::onFrame() {
    if (world().input().button("B").pressed) log(++enemiesKilled);
    if (enemiesKilled == 2) callAfter(callPair, 0);
    if (bossHealth) bossState = stageAt(bossHealth->CurrentHealth);
}

void Level1BossScript::onTriggerEnter(Object& other) {
    if (other.hasTag(tag::Player) && bossHealth && bossHealth->CurrentHealth == unhurt) start(playerDamage());
}

void Level1BossScript::checkForPlayer() { playerHealthManager = findByTag(tag::Player).component<FighterHealth>(); }

void Level1BossScript::checkState() {
    // 0 means that onFrame has not yet worked out a stage, as stageAt gives at least 1.
    if (bossState == 0) return;
    spawnBouncers();
    // Starts the count anew, so that the next pair takes two more presses.
    enemiesKilled = 0;
}

void Level1BossScript::spawnBouncers() {
    if (!aiSpawner) return;
    Bouncer1 = world().create(world().resource("Bouncer1"), aiSpawner->position());
    Bouncer2 = world().create(world().resource("Bouncer2"), aiSpawner->position());
}

Routine Level1BossScript::playerDamage() {
    // The blow falls after the pose has been held for 0.7 seconds. The fighter is tested
    // afterwards, as he may not have been found.
    co_await bossHealth->holdPose(bossHealth->drawPose(attackAnimations), 0.7F);
    if (playerHealthManager) playerHealthManager->KnockBackAttack();
}

}  // namespace game
