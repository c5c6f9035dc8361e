#pragma once

#include "game/bosses/common/bully_attack.h"

namespace game {

/// William's and Eddy's blows. They go to whichever fighter the last probe saw.
class LieutenantAttack : public BullyAttack {
public:
    LieutenantAttack();

    void listCalls(engine::Calls& calls) override;

    /// The event of the beam clip: shows `beam`, if there is one, for as long as a swing lasts.
    void Beamplay();

protected:
    bool inReach(Impact blow) const override;

    engine::ObjectRef beam;

private:
    engine::Routine SwitchOffAnim();
};

/// William's beam is the object tagged "beamTag", which has to be showing when he starts.
class WilliamAIAttack : public LieutenantAttack {
public:
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
};

/// Eddy's plain blow hurts far more than anybody's, and plucks fighter 1 out of a jump or a dash.
class BossEddyAIAttack : public LieutenantAttack {
protected:
    void beforeHit(Impact blow, const Victim& victim) override;
};

}  // namespace game
