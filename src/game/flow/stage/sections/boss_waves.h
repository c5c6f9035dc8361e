#pragma once

#include <array>

#include "game/enemies/waves/wave_cycle.h"

namespace game {

/// The spawner of a boss stage with five numbered waves. A wave ends only when the bosses are gone too, and the stage
/// is won when the sixth would begin.
class WaveSpawner : public WaveList<engine::ObjectRef> {
public:
    std::array<engine::ObjectRef, 5> banners;
    engine::ObjectRef vic;
    engine::ObjectRef GateOB;
    bool DODGY = false;  ///< Waits for Zoem.
    bool KWL = false;    ///< Waits for the Dirks.

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

protected:
    void SpawnEnemy(engine::Object& enemy, const engine::Object& spawnPoint) override;
    bool enemiesRemain() const override;
    void onWaveBegins() override;

private:
    engine::Routine showBanner(engine::ObjectRef banner);

    bool won_ = false;
};

}  // namespace game
