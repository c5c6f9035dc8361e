#pragma once

#include "engine/core/component.h"

namespace game {

/// The place where a boss's minions come from. It remembers the last minion made from each template, so that the boss
/// can tell when to call more. A minion counts until it is removed, so its template needs `MustDestroy`.
class MinionSpawner : public engine::Component {
public:
    engine::Template Vosktoid1;
    engine::Template Vosktoid2;
    engine::Template Vosktoid3;
    engine::Template Vosktoid4;
    engine::Template Vosktoid5;

    engine::ObjectRef Vosktiod1Cheker;
    engine::ObjectRef Vosktiod2Cheker;
    engine::ObjectRef Vosktiod3Cheker;
    engine::ObjectRef Vosktiod4Cheker;
    engine::ObjectRef Vosktiod5Cheker;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    /// Calls minion 1 alone.
    void spawner() { start(SpawnVosk1()); }
    /// Calls minions 4 and 5.
    void spawner2() { start(SpawnVosk2()); }
    /// Calls a wave. Its first minion exists when this returns, so a boss can ask `waveIsGone` in every frame.
    void spawner3() { start(SpawnVosk3()); }
    bool waveIsGone() const { return !Vosktiod1Cheker && !Vosktiod2Cheker && !Vosktiod3Cheker; }

protected:
    /// How one spawner differs from another.
    struct Traits {
        /// Seconds before a lone minion appears.
        float loneDelay = 0;
        bool waveHasThird = true;
        /// The first minion of a wave may drop a pickup.
        bool leaderDrops = false;
    };

    explicit MinionSpawner(Traits traits) : traits_(traits) {}

private:
    engine::ObjectRef summon(engine::Template minion) const;
    engine::Routine SpawnVosk1();
    engine::Routine SpawnVosk2();
    engine::Routine SpawnVosk3();

    Traits traits_;
};

/// Pelktello's spawner. While a whole wave of three lives, it keeps one minion in each ring.
class VosktoidSpawn : public MinionSpawner {
public:
    VosktoidSpawn() : MinionSpawner({}) {}

    void onFrame() override;
};

/// The final boss's spawner, whose waves are pairs.
class MegaMindSpawn : public MinionSpawner {
public:
    engine::Template Vosktoid6;
    engine::ObjectRef Vosktiod6Cheker;
    bool HasInstances = false;

    MegaMindSpawn() : MinionSpawner({.loneDelay = 3, .waveHasThird = false, .leaderDrops = true}) {}

    void listFields(engine::Fields& fields) override;
    void onStart() override { HasInstances = true; }
};

}  // namespace game
