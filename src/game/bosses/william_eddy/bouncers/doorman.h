#pragma once

#include "engine/core/component.h"

namespace game {

class EnemyHealth;
class FighterHealth;

/// Makes a street enemy the club's doorman: as long as he is unhurt, he throws out fighter 1 for coming too close.
/// For trying things out, two presses of the B key call in a pair of bouncers.
class Level1BossScript : public engine::Component {
public:
    /// The poses with which he throws somebody out.
    std::vector<engine::Name> attackAnimations;
    /// The pair that was called last.
    engine::ObjectRef Bouncer1;
    engine::ObjectRef Bouncer2;
    /// 1 to 4, rising as his health falls.
    int bossState = 0;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

private:
    void checkForPlayer();
    void checkState();
    void spawnBouncers();
    engine::Routine playerDamage();

    engine::Ref<EnemyHealth> bossHealth;
    engine::Ref<FighterHealth> playerHealthManager;
    engine::ObjectRef aiSpawner;
    int enemiesKilled = 0;
};

}  // namespace game
