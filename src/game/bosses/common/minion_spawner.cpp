/*
 * Creates minions at the spawner's own position and rotation and keeps a reference to each, from
 * which `waveIsGone` reads whether minions 1 to 3 still exist. Each public call starts a routine
 * that fills these fields one after another. `VosktoidSpawn` also steers a complete wave in every
 * frame.
 */
#include "game/bosses/common/minion_spawner.h"

#include "engine/core/world.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/enemies/street/street_health.h"

namespace game {

using namespace engine;

namespace {

/// Seconds from one minion to the next.
constexpr float gap = 0.5F;

void sendTo(ObjectRef minion, int ring) {
    if (const auto movement = minion.component<EnemyMovement>()) movement->DescideNo = ring;
}

}  // namespace

void MinionSpawner::listFields(Fields& fields) {
    fields("Vosktoid1", Vosktoid1)("Vosktoid2", Vosktoid2)("Vosktoid3", Vosktoid3);
    fields("Vosktoid4", Vosktoid4)("Vosktoid5", Vosktoid5);
    fields("Vosktiod1Cheker", Vosktiod1Cheker)("Vosktiod2Cheker", Vosktiod2Cheker)("Vosktiod3Cheker", Vosktiod3Cheker);
    fields("Vosktiod4Cheker", Vosktiod4Cheker)("Vosktiod5Cheker", Vosktiod5Cheker);
}

void MinionSpawner::listCalls(Calls& calls) {
    calls("spawner", &MinionSpawner::spawner)("spawner2", &MinionSpawner::spawner2);
    calls("spawner3", &MinionSpawner::spawner3);
}

void MinionSpawner::listNeeds(Needs& needs) {
    needs.filled(static_cast<bool>(Vosktoid1), "Vosktoid1");
    // An empty template passes here, since only the first is required. A filled one without
    // `MustDestroy` would leave a beaten minion in its field and hold back the next wave.
    for (const Template minion : {Vosktoid1, Vosktoid2, Vosktoid3, Vosktoid4, Vosktoid5}) {
        const auto health = minion.component<aiHealthManager>();
        needs.that(!minion || (health && health->MustDestroy), "minions that are street enemies with MustDestroy");
    }
}

ObjectRef MinionSpawner::summon(Template minion) const {
    return world().create(minion, object().position(), object().rotation());
}

Routine MinionSpawner::SpawnVosk1() {
    if (traits_.loneDelay > 0) co_await seconds(traits_.loneDelay);
    // A lone minion shares this field with the leader of a wave, so the later of the two replaces
    // the earlier in the count.
    Vosktiod1Cheker = summon(Vosktoid1);
}

Routine MinionSpawner::SpawnVosk2() {
    // `waveIsGone` does not look at minions 4 and 5, so this pair never delays a wave.
    Vosktiod4Cheker = summon(Vosktoid4);
    co_await seconds(gap);
    Vosktiod5Cheker = summon(Vosktoid5);
}

Routine MinionSpawner::SpawnVosk3() {
    // Keep this ahead of the first wait. Otherwise `waveIsGone` would stay true meanwhile, and a
    // boss who asks in every frame would call wave upon wave.
    Vosktiod1Cheker = summon(Vosktoid1);
    const auto leader = Vosktiod1Cheker.component<aiHealthManager>();
    if (leader && traits_.leaderDrops) leader->CanDrop = true;
    co_await seconds(gap);
    Vosktiod2Cheker = summon(Vosktoid2);
    if (!traits_.waveHasThird) co_return;
    co_await seconds(gap);
    Vosktiod3Cheker = summon(Vosktoid3);
}

void VosktoidSpawn::onFrame() {
    // While the wave is still arriving, or once one of the three has been removed, the others keep
    // whatever ring they have.
    if (!Vosktiod1Cheker || !Vosktiod2Cheker || !Vosktiod3Cheker) return;
    log("Reached this area for vosk");
    sendTo(Vosktiod1Cheker, ring::far);
    sendTo(Vosktiod2Cheker, ring::middle);
    sendTo(Vosktiod3Cheker, ring::near);
}

void MegaMindSpawn::listFields(Fields& fields) {
    MinionSpawner::listFields(fields);
    fields("Vosktoid6", Vosktoid6)("Vosktiod6Cheker", Vosktiod6Cheker)("HasInstances", HasInstances);
}

}  // namespace game
