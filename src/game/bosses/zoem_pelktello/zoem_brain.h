#pragma once

#include "game/bosses/common/hit_and_run_brain.h"

namespace game {

/// Zoem's brain: in for one blow, a dash or a combo, and straight out again. He finishes a pose before he heeds a hit,
/// and cannot be hurt while he answers the third.
class ZoemAIStateManager : public HitAndRunBrain<MeleeBrain> {
public:
    ZoemAIStateManager() : HitAndRunBrain(bossBrawler(numbering::common)) {}

    void listNeeds(engine::Needs& needs) override;
    void onCollisionEnter(engine::Object& other) override;

    /// One frame of the counter-attack.
    void GetAttack();

protected:
    bool mustReactToHit() const override { return isHit && isAnimOff; }
    void reactToHit() override;

    void whileStanding() override;
    void walkOn() override;
    void considerAttack() override;

    void dropGuard() override {}
    void runStyle() override;
    bool hasTurn() const override { return HitAndRunBrain::hasTurn() && !health().Invulnarable; }
    void beginSwing() override { swing(random().integer(0, 2)); }
    void beginKnockDown() override;
    void endSwing() override;
    engine::Name dashPose() const override { return engine::entry(attacks().knockBackAnimations, 0); }
    void endDash() override;
    void endCombo() override;
    void considerLeaving() override;

private:
    /// The style that follows a counter-attack: always the second swing, at whoever is there, hurt or not.
    void followUp();
    void swing(int which);
};

}  // namespace game
