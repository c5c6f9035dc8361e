/*
 * Watches for the end of a stage and looks after a sign's "go" animation. The two watchers test in
 * each frame whether the opponents they wait for are gone, and call `celebrate` in every frame
 * where that holds.
 */
#include "game/flow/stage/clear_watchers.h"

#include "engine/animation/animator.h"
#include "game/flow/state/bouncer_summoner.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

void aaa::listFields(engine::Fields& fields) {
    VictoryWatcher::listFields(fields);
    fields("Boss", Boss)("Boss2", Boss2)("waitsForEnemies", waitsForEnemies);
}

void aaa::onFrame() {
    if (Boss || Boss2 || (waitsForEnemies && findByTag(tag::Enemy))) return;
    celebrate(engine::seconds(2));
}

void DeathLoader::onStart() {
    WilliamDorv = findByTag(tag::Boss);
    VictoryWatcher::onStart();
}

void DeathLoader::onFrame() {
    // The bouncers are copied while the boss can still be asked for them. Once he is gone, the
    // last copies keep the victory waiting for both.
    if (const auto boss = WilliamDorv.component<BouncerSummoner>()) {
        Bouncer1 = boss->BouncerHolder1;
        Bouncer2 = boss->BouncerHolder2;
    }
    if (!WilliamDorv && !Bouncer1 && !Bouncer2) celebrate(engine::realSeconds(1));
}

void win::listNeeds(engine::Needs& needs) { needs.named(named::go); }

void win::onStart() { piel = findByName(named::go); }

engine::Routine win::pielie() {
    const engine::AnimatorRef sign = piel.component<engine::Animator>();
    sign.raise(pose::go);
    co_await engine::seconds(2.2F);
    sign.clear(pose::go);
}

}  // namespace game
