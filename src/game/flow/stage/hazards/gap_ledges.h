#pragma once

#include "game/flow/stage/hazards/jump_gap.h"

namespace game {

/// Makes a jump gap look like one to everybody. `jumpObsticle` only judges fighter 1's jumps; this keeps both fighters
/// from standing on thin air, lets fighter 2 jump across, and drops boards over the gap for the crew, who cannot jump.
class GapLedges : public engine::Component {
public:
    float halfWidth = 1.1F;   ///< From the middle of the gap to the nearest place to stand.
    engine::Template splash;  ///< What is left to see of a fighter who falls in.

    void listFields(engine::Fields& fields) override { fields("halfWidth", halfWidth)("splash", splash); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<jumpObsticle>("jumpObsticle"); }
    void onPhysicsStep() override;

private:
    bool crewIsNear() const;
    void layBoards(const jumpObsticle& gap);
    void showFall(const jumpObsticle& gap);
    void holdBack(engine::ObjectRef fighter) const;

    bool falling_ = false;
};

}  // namespace game
