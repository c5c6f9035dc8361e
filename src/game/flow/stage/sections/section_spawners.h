#pragma once

#include "game/enemies/waves/wave_cycle.h"
#include "game/flow/stage/sections/stage_manager.h"

namespace game {

/// Tells the stage manager that a section's last wave is beaten.
void reportSectionEnd(const engine::Component& spawner);

/// A spawner whose last wave ends its section of the stage.
template <class Enemy>
class SectionSpawner : public WaveList<Enemy> {
public:
    bool isComplete = false;

    void onStart() override {
        WaveCycle::onStart();
        isComplete = false;
    }

protected:
    void onLastWaveCompleted() override {
        isComplete = true;
        this->nextWave = 0;
        reportSectionEnd(*this);
    }
};

/// Brings the enemies that are placed in its section back, wave by wave.
class StageSpawner : public SectionSpawner<engine::ObjectRef> {
public:
    bool ActivateDrop = false;  ///< The next enemy may drop a pickup.
    engine::Ref<stageManager> Manager;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

protected:
    void SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) override;
    void advanceWave() override { nextWave += isComplete ? 0 : 1; }
};

/// Makes new enemies from templates, wave by wave.
class SingleStageSpawner : public SectionSpawner<engine::Template> {
protected:
    void SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) override;
};

/// Switches its section's spawner on a second after a fighter walks into its trigger.
class Startwave : public engine::Component {
public:
    engine::Ref<StageSpawner> Stage;

    void listNeeds(engine::Needs& needs) override { needs.sibling<StageSpawner>("StageSpawner"); }
    void onStart() override { Stage = sibling<StageSpawner>(); }
    void onTriggerEnter(engine::Object& other) override;

private:
    engine::Routine startwave();
};

}  // namespace game
