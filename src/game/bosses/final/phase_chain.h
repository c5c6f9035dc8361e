#pragma once

#include "game/bosses/common/boss_bar.h"
#include "game/bosses/final/landlord_health.h"

namespace game {

/// Chains the Landlord's forms: the first splits in two when it is nearly beaten, and once the legs are gone the flying
/// half becomes the last form, which brings the wave spawner. Keep it off the bodies, as it hides them.
class MegaMindHolderScript : public engine::Component {
public:
    engine::ObjectRef MegaMind1;
    engine::ObjectRef MegaMind2Bottom;
    engine::ObjectRef MegaMind2Top;
    engine::ObjectRef MegaMind3;
    engine::ObjectRef Spawner;
    /// The health bars of the three phases.
    engine::ObjectRef MegaMin1UI1;
    engine::ObjectRef MegaMin1UI2;
    engine::ObjectRef MegaMin1UI3;
    engine::ObjectRef gate;

    /// The change to the second, and to the third phase, has begun.
    bool hasinstaMegaMind2 = false;
    bool hasinstaMegaMind3 = false;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Routine ActivatePhase2();
    engine::Routine ActivatePhase3();
};

struct MegaMindUi : BossBar<MegaMindHealthManager> {};
struct MegaMind2Ui : BossBar<MegaMind2BottomHealthManager> {};
struct MegaMind3Ui : BossBar<MegaMindAIPhase3HealthManager> {};

}  // namespace game
