#pragma once

#include "game/bosses/common/hit_and_run_brain.h"
#include "game/bosses/common/versatile_brain.h"

namespace game {

/// The brain of one Dirk. From the far ring he charges across the arena; up close he attacks only with the leave of
/// `DirkManager`, and falls back after his knock-down blow.
class DirkAIStateManager : public HitAndRunBrain<VersatileBrain> {
public:
    /// Without this he never charges.
    bool isDirk = false;
    // Like `FlyMode` and `IsRodorv`, these lend him the ways of a street kind: see `StreetKind`.
    bool GymDorv = false;
    bool isRuveve = false;
    bool isKim = false;
    std::vector<engine::ObjectRef> KimSpawnpoint;

    /// Where charges end: two points for a run to the left, then two for a run to the right.
    std::vector<engine::ObjectRef> ChargePoint;
    int ChargePos = 0;
    /// Units a frame.
    float ChargeSpeed = 0.05F;
    float distancefromCharge = 0;
    /// The charge has bowled a fighter over, so he needs no rest after it.
    bool AfterCharge = false;
    /// He is resting after a charge.
    bool CanPause = false;
    /// `SpawnPlay` is running.
    bool HasPlayed = false;

    DirkAIStateManager();

    void listFields(engine::Fields& fields) override;
    void onStart() override;

    /// One frame of the counter-attack.
    void GetAttack();

protected:
    void run(State state) override;
    void idle() override;
    void reactToHit() override;

    void whileWalking() override;
    void setOff() override;
    void clearActionPoses() override;
    void considerAttack() override;

    void runStyle() override;
    void considerLeaving() override;

private:
    void considerCharge();
    void charge();
    engine::Routine ActivateDirk();

    // The teleporter's answer to a hit.
    void answerWithAmbush();
    engine::Routine SpawnPlay();
};

/// Hands the Dirk beside it the objects tagged "charge", a frame after it has found them.
class dirkfindpoints : public engine::Component {
public:
    std::vector<engine::ObjectRef> levelpoints;

    void listFields(engine::Fields& fields) override { fields("levelpoints", levelpoints); }
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Ref<DirkAIStateManager> DMAN;
};

}  // namespace game
