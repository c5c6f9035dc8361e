#pragma once

#include "engine/core/component.h"

namespace game {

enum class SpawnState { SPAWNING, WAITING, COUNTING };

/// `Enemy` is a reference to an object of the scene, or a template.
template <class Enemy>
struct Wave {
    std::string name;
    std::vector<Enemy> enemies;  ///< One pass, in order.
    int count = 0;               ///< Passes.
    float rate = 0;              ///< Enemies a second.

    void listFields(engine::Fields& fields) { fields("name", name)("enemies", enemies)("count", count)("rate", rate); }
};

/// What every spawner does: count down, release a wave, look once a second whether it is beaten, and again.
class WaveCycle : public engine::Component {
public:
    int nextWave = 0;
    std::vector<engine::ObjectRef> spawnPoints;
    float timeBetweenWaves = 5;
    float waveCountdown = 0;
    float searchCountdown = 1;
    SpawnState state = SpawnState::COUNTING;
    int Wav = 1;  ///< The current wave, counted from 1 and never reset.

    int NextWave() const { return nextWave + 1; }
    float WaveCountdown() const { return waveCountdown; }
    SpawnState State() const { return state; }

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

protected:
    virtual int waveCount() const = 0;
    virtual Wave<engine::ObjectRef> waveAt(int index) const = 0;
    virtual void SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) = 0;

    virtual bool enemiesRemain() const;
    /// Just before a wave's first enemy.
    virtual void onWaveBegins() {}
    /// Unless this moves `nextWave`, the last wave comes again.
    virtual void onLastWaveCompleted() {}
    virtual void advanceWave() { ++nextWave; }

private:
    bool EnemyIsAlive();
    void WaveCompleted();
    engine::Routine SpawnWave(Wave<engine::ObjectRef> wave);
    void release(engine::ObjectRef enemy);
};

/// A spawner with its list of waves.
template <class Enemy>
class WaveList : public WaveCycle {
public:
    std::vector<Wave<Enemy>> waves;

    void listFields(engine::Fields& fields) override {
        WaveCycle::listFields(fields);
        fields("waves", waves);
    }

protected:
    int waveCount() const override { return static_cast<int>(waves.size()); }
    Wave<engine::ObjectRef> waveAt(int index) const override {
        const Wave<Enemy> wave = engine::entry(waves, index);
        Wave<engine::ObjectRef> plain{wave.name, {}, wave.count, wave.rate};
        for (const engine::ObjectRef& enemy : wave.enemies) plain.enemies.push_back(enemy);
        return plain;
    }
};

}  // namespace game
