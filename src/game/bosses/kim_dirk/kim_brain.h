#pragma once

#include "game/enemies/brain/shooting_brain.h"

namespace game {

/// The brain of one Kim clone. Where others knock a fighter down she teleports away, and she answers her third hit by
/// coming down on a marker that has homed in on a fighter.
class KimAIStateManager : public ShootingBrain {
public:
    /// The hit that sets off her teleport strike.
    static constexpr int hitsBeforeStrike = 3;

    /// The five places to which she teleports.
    std::vector<engine::ObjectRef> KimSpawnpoint;
    /// The homing marker, and its copy in the running strike.
    engine::Template Target;
    engine::ObjectRef TargetPos;
    /// A teleport strike is running.
    bool HasPlayed = false;

    KimAIStateManager() : ShootingBrain({.states = numbering::common, .comboGap = 0.5F}) {}

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onCollisionEnter(engine::Object& other) override { noteBump(other); }

protected:
    void clearActionPoses() override;
    void considerAttack() override;
    void beginKnockDown() override;
    void endKnockDown() override { finishKnockDown(); }
    void clearLeftoverPose(bool afterDash) override;
    void reactToHit() override;

private:
    engine::Routine Respawn();
    engine::Routine SpawnPlay();
    engine::Routine strikeMarker();
    engine::Routine reappearAtMarker();
    /// How long a marker lives.
    float markerTime() const;
};

}  // namespace game
