/*
 * Runs a boss stage on top of WaveList's wave cycle. A banner announces each numbered wave, a
 * search for the bosses' tags helps to tell whether the wave is over, and the first clear wave
 * past the last banner starts the victory sequence. The gate and vic are hidden at the start and
 * handed to that sequence.
 */
#include "game/flow/stage/sections/boss_waves.h"

#include "game/enemies/waves/bring_back.h"
#include "game/flow/state/victory.h"
#include "game/tags.h"

namespace game {

void WaveSpawner::listFields(engine::Fields& fields) {
    WaveList::listFields(fields);
    fields("wave1", banners[0])("wave2", banners[1])("wave3", banners[2])("wave4", banners[3])("wave5", banners[4]);
    fields("vic", vic)("GateOB", GateOB)("DODGY", DODGY)("KWL", KWL);
}

void WaveSpawner::listNeeds(engine::Needs& needs) {
    WaveList::listNeeds(needs);
    needs.tagged(tag::Midpoint).filled(bool(GateOB), "GateOB").filled(DODGY || KWL, "DODGY or KWL");
}

void WaveSpawner::onStart() {
    GateOB.hide();
    vic.hide();
    WaveList::onStart();
}

bool WaveSpawner::enemiesRemain() const {
    // With both flags set, one kind of boss gone is enough. With neither set this stays false and
    // no wave could end, hence the check in listNeeds.
    const bool bossesGone = (DODGY && !findByTag(tag::ZoemDorv)) || (KWL && !findByTag(tag::Dirk));
    return WaveList::enemiesRemain() || !bossesGone;
}

void WaveSpawner::onWaveBegins() {
    if (Wav >= 1 && Wav <= std::ssize(banners)) start(showBanner(banners[static_cast<std::size_t>(Wav - 1)]));
    // A stray enemy at the sixth wave only puts the victory off until a later one.
    if (Wav > std::ssize(banners) && !won_ && !enemiesRemain()) {
        // Set first, so that later waves can't start the sequence again.
        won_ = true;
        start(victorySequence(world(), vic, GateOB, engine::realSeconds(1)));
    }
}

engine::Routine WaveSpawner::showBanner(engine::ObjectRef banner) {
    banner.show();
    co_await engine::seconds(1.2F);
    banner.hide();
}

void WaveSpawner::SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) { bringBack(enemy, spawnPoint); }

}  // namespace game
