/*
 * Runs the spawner's loop of counting down, releasing a wave and waiting until it is beaten.
 * `onFrame()` drives it through `state`, and `SpawnWave()` moves that to `WAITING` once its last
 * pause is over.
 */
#include "game/enemies/waves/wave_cycle.h"

#include "game/tags.h"

namespace game {

using engine::ObjectRef;

void WaveCycle::listFields(engine::Fields& fields) {
    fields("spawnPoints", spawnPoints)("timeBetweenWaves", timeBetweenWaves)("nextWave", nextWave)("Wav", Wav);
    fields("state", state, {"SPAWNING", "WAITING", "COUNTING"});
}

void WaveCycle::listNeeds(engine::Needs& needs) {
    needs.filled(!spawnPoints.empty(), "spawnPoints").filled(waveCount() > 0, "waves");
    for (int index = 0; index < waveCount(); ++index) {
        needs.that(waveAt(index).rate > 0 && waveAt(index).count > 0, "a rate and a count above 0 in every wave");
    }
}

void WaveCycle::onStart() {
    if (spawnPoints.empty()) log("No spawn points referenced.");
    waveCountdown = timeBetweenWaves;
}

void WaveCycle::onFrame() {
    if (state == SpawnState::WAITING) {
        if (EnemyIsAlive()) return;
        WaveCompleted();
    }
    if (waveCountdown > 0) {
        waveCountdown -= frameTime();
    } else if (state != SpawnState::SPAWNING) {
        // While a wave is being released the countdown stays at or below 0, so only the `SPAWNING`
        // state prevents a second release.
        start(SpawnWave(waveAt(nextWave)));
    }
}

bool WaveCycle::enemiesRemain() const { return static_cast<bool>(findByTag(tag::Enemy)); }

// Between searches it reports enemies as alive, so a beaten wave may be noticed up to a second
// late.
bool WaveCycle::EnemyIsAlive() {
    searchCountdown -= frameTime();
    if (searchCountdown > 0) return true;
    searchCountdown = 1;
    return enemiesRemain();
}

void WaveCycle::WaveCompleted() {
    log("Wave Completed!");
    waveCountdown = timeBetweenWaves;
    state = SpawnState::COUNTING;
    ++Wav;
    if (nextWave + 1 < waveCount()) return advanceWave();
    onLastWaveCompleted();
    log("ALL WAVES COMPLETE! Looping...");
}

// The wave is taken by value because the routine outlives the call. Each pass ends with an extra
// pause: 3 enemies at rate 2 take 3 x 0.5 + 0.5 = 2 seconds.
engine::Routine WaveCycle::SpawnWave(Wave<ObjectRef> wave) {
    log("Spawning Wave: ", wave.name);
    state = SpawnState::SPAWNING;
    onWaveBegins();
    const bool canRun = wave.rate > 0 && !spawnPoints.empty();
    for (int pass = 0; canRun && pass < wave.count; ++pass) {
        for (const ObjectRef& enemy : wave.enemies) {
            release(enemy);
            co_await engine::seconds(1 / wave.rate);
        }
        co_await engine::seconds(1 / wave.rate);
    }
    state = SpawnState::WAITING;
}

void WaveCycle::release(ObjectRef enemy) {
    // An empty entry spawns nothing, yet `SpawnWave()` still makes its pause.
    if (!enemy) return;
    log("Spawning Enemy: ", enemy->name());
    if (const ObjectRef point = engine::entry(spawnPoints, random().index(spawnPoints))) SpawnEnemy(*enemy, *point);
}

}  // namespace game
