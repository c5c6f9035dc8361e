#pragma once

#include "game/bosses/common/arena_watcher.h"
#include "game/enemies/waves/wave_cycle.h"
#include "game/start_limit.h"

namespace game {

/// Sends waves for as long as the Landlord's last form lives, then strikes down whoever is left and ends the fight.
/// Its enemies are objects of the scene that start hidden and have no `MustDestroy`.
class MegaMindWaveSpawner : public WaveList<engine::ObjectRef> {
public:
    engine::ObjectRef Boss;
    engine::ObjectRef HUD;
    engine::ObjectRef BossUI;
    engine::ObjectRef GateOB;
    engine::ObjectRef vic;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

protected:
    void SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) override;

private:
    engine::Routine victory();

    StartLimit sweepLimit_;
};

/// The same ending for an arena without waves.
struct MegamindDeath : ArenaWatcher {
    void onFrame() override;

private:
    StartLimit sweepLimit_;
};

}  // namespace game
