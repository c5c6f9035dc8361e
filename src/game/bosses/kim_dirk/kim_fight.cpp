/*
 * Runs a fight in which three clones share one bar. On each frame KimManager spaces the clones
 * out, copies their health into its three figures and brings in the second and third when the
 * first one's figure meets a mark. KIMUI reads those figures through BossValue, puts their sum on
 * the slider and starts the way out of the stage when it reaches 0. The other components are small
 * watchers that react to a missing Kim, to an enemy leaving a trigger, or to a first hit.
 */
#include "game/bosses/kim_dirk/kim_fight.h"

#include "engine/animation/animator.h"
#include "game/bosses/kim_dirk/kim_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"

namespace game {

using namespace engine;

namespace {

// Quirk: the first clone's health has to land on these exactly, or the others never join.
constexpr float secondJoinsAt = 140;
constexpr float thirdJoinsAt = 60;
constexpr float tooClose = 0.8F;

// A clone that is gone or has no EnemyHealth counts as 0, so the sum on the bar can still run down
// to 0.
float healthOf(ObjectRef clone) {
    const auto health = clone.component<EnemyHealth>();
    return health ? static_cast<float>(health->CurrentHealth) : 0;
}

}  // namespace

void KimManager::listFields(Fields& fields) {
    fields("Kim1", Kim1)("Kim2", Kim2)("Kim3", Kim3);
    fields("BossHealth1", BossHealth1)("BossHealth2", BossHealth2)("BossHealth3", BossHealth3);
}

void KimManager::listNeeds(Needs& needs) { needs.filled(Kim1 && Kim2 && Kim3, "Kim1, Kim2 and Kim3"); }

void KimManager::onStart() {
    // Being hidden is also how bringIn recognises a clone that has yet to join.
    Kim2.hide();
    Kim3.hide();
}

void KimManager::onFrame() {
    keepApart(Kim1, Kim2, "Has reached kim1 2");
    keepApart(Kim2, Kim3, "Has reached kim2 3");
    keepApart(Kim1, Kim3, "Has reached kim1 3");

    BossHealth1 = healthOf(Kim1);
    BossHealth2 = healthOf(Kim2);
    BossHealth3 = healthOf(Kim3);

    // The first clone's health can rest on a mark for many frames. The repeated calls do no harm,
    // because bringIn returns early once the clone is active.
    if (BossHealth1 == secondJoinsAt) bringIn(Kim2, "Kim 2 Spwned");
    if (BossHealth1 == thirdJoinsAt) bringIn(Kim3, "Kim 3 Spwned");
}

void KimManager::keepApart(ObjectRef stays, ObjectRef yields, std::string_view note) const {
    if (!stays || !yields) return;
    log(note);
    const auto movement = yields.component<EnemyMovement>();
    // Only the second of a pair gives way, so two close clones don't both walk off. By the calls
    // in onFrame, Kim1 yields to nobody, Kim2 to Kim1, and Kim3 to either.
    if (movement && distance(*stays, *yields) <= tooClose) movement->DescideNo = ring::far;
}

/// She joins as if she had just taken her third hit, and so with a teleport strike.
void KimManager::bringIn(ObjectRef clone, std::string_view note) const {
    const auto brain = clone.component<KimAIStateManager>();
    if (!brain || clone.isActive()) return;
    clone.show();
    const AnimatorRef figure = clone.component<Animator>();
    figure.clear(pose::TakeDamage2);
    figure.raise(pose::TakeDamage1);
    brain->myState = State::Hit;
    brain->noOfHits = KimAIStateManager::hitsBeforeStrike;
    log(note);
}

void KIMUI::listFields(Fields& fields) {
    VictoryWatcher::listFields(fields);
    fields("BossValue", BossValue)("BossHp", BossHp);
}

void KIMUI::listNeeds(Needs& needs) {
    VictoryWatcher::listNeeds(needs);
    needs.filled(static_cast<bool>(BossValue.component<KimManager>()), "BossValue");
    needs.filled(BossHp && BossHp->min == 0, "BossHp (a slider that goes down to 0)");
}

void KIMUI::onFrame() {
    const auto fight = BossValue.component<KimManager>();
    if (!fight || !BossHp) return;
    BossHp->setValue(fight->BossHealth1 + fight->BossHealth2 + fight->BossHealth3);
    if (BossHp->value() > 0) return;
    log("play Death");
    showBanner(world(), vic);
    // The bar stays empty on later frames, so the flag makes sure that leaveStage starts once.
    if (!std::exchange(isWon_, true)) start(leaveStage());
}

Routine KIMUI::leaveStage() {
    co_await realSeconds(1);
    log("Has reached Gate To Next");
    GateTonext.show();
    co_await realSeconds(1.5F);
    AnimatorRef(GateTonext.component<Animator>()).clear(pose::fader);
}

void DeathLoaderKim::onStart() {
    Kim = findByTag(tag::Kim);
    VictoryWatcher::onStart();
}

void DeathLoaderKim::onFrame() {
    if (!Kim) celebrate(realSeconds(1));
}

void KimAIChecks::onTriggerEnter(Object& other) {
    if (other.hasTag(tag::Enemy)) log("Has reached add colide");
}

void KimAIChecks::onTriggerExit(Object& other) {
    if (!other.hasTag(tag::Enemy)) return;
    log("Has reached remove collide", other.name());
    if (const auto brain = other.component<AIStateManager>()) brain->shouldAttack = true;
}

void KimSpawn::onFrame() {
    const auto brain = Kim.component<AIStateManager>();
    // A latch: isHit may drop again, but HasPlayed stays true, as nothing here resets it.
    if (brain && brain->isHit) HasPlayed = true;
}

}  // namespace game
