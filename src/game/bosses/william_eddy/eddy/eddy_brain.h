#pragma once

#include "game/enemies/brain/melee_brain.h"

namespace game {

/// Eddy hits and runs: one move from a near slot, then back to the far ring, from where he throws. He shrugs off
/// everything for a second after each hit, and once he is hurt enough he spends that second laughing.
class BossEddyAIStateManager : public MeleeBrain {
public:
    engine::Template projectile;

    /// The last draw for a finishing move; the one past the last plays nothing.
    int ComboStyle = 0;
    /// No throw is under way, counting the rest after it.
    bool CanTrow = true;
    /// The throw from that side of the fighter is barred.
    bool CanTrowLeft = true;
    bool CanTrowRight = true;
    /// He is not in the throwing pose.
    bool HasPlayedBeam = true;
    /// The hold after this hit has begun.
    bool PlayedLaugh = false;

    BossEddyAIStateManager();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onCollisionEnter(engine::Object& other) override { onCollisionStay(other); }
    void onCollisionStay(engine::Object& other) override;
    void onTriggerEnter(engine::Object& other) override { noteEnemy(other); }

    void StopShootLeft();
    void StopShootRight();
    /// One frame of a lone move, after which he approaches again. The advanced one leaves out his first two swings.
    void BasicAttackPlayer();
    void AdvanceAttackPlayer() { answer(2, false); }
    engine::Routine SwitchOff();

protected:
    void idle() override;
    void reactToHit() override;

    void whileStanding() override;
    void whileWalking() override;
    void setOff() override;
    void clearActionPoses() override;
    void reviewArrival() override;
    void considerAttack() override;

    void attack() override;
    void dropGuard() override;
    void runStyle() override;
    void considerLeaving() override;
    void endCombo() override;

private:
    void waitOutUncountedHit();
    engine::Routine DeactivateLaugh();

    void considerThrow();
    engine::Routine throwAtFighter(bool toTheRight);
    // Named for the side of the fighter on which he stands.
    engine::Routine TargetshootLeft() { return throwAtFighter(true); }
    engine::Routine TargetshootRight() { return throwAtFighter(false); }
    void StartShootLeft();
    void StartShootRight();

    void takeTurn(int firstSwing, bool isOnHisFeet);
    void beginMove(int number);
    /// Ends the running move if its time is up; says whether it did.
    bool endMoveWhenDue();
    void answer(int firstSwing, bool logsStop);
    void setOffAgain();
    engine::Routine MoveToPoint3();

    engine::ObjectRef firepoint;
    engine::RoutineHandle ProjectileLeft;
    engine::RoutineHandle ProjectileRight;
};

}  // namespace game
