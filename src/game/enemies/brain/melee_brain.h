#pragma once

#include "game/enemies/brain/enemy_brain.h"

namespace game {

/// How one brawler's brain differs from another's. The defaults are the street enemy's.
struct MeleeTraits {
    StateNumbering states = numbering::street;
    /// Seconds for which it stands once it has stopped walking.
    float walkPause = 1;
    /// Setting off again cancels that pause.
    bool walkingEndsPause = false;
    /// After standing for this many frames it begins a new pause, in case the last was cancelled; 0 for never.
    int longestStand = 0;
    /// From this far away it walks on, arrived or not.
    float chaseDistance = 16;
    /// How many of `attackAnimations` it can play; a draw beyond them counts as a swing but shows nothing.
    int swingPoses = 4;
    /// Quirk: without this, a swing's time that runs out while no swing is drawn frees nothing. A dash or a combo then
    /// has to end by itself, and with neither running it stands until it is hit.
    bool swingTimeEndsAnyPose = true;
    /// Seconds between the blows of its combo.
    float comboGap = 0;
    /// It swings with "Slash1" and "Slash2" and knocks down with "Slash3", whatever its attack component lists.
    bool fixedPoses = false;
    /// What it notes on arriving: that its ring was drawn anew, and that it has made all its approaches.
    bool logsRedraw = true;
    bool logsLastApproach = false;
};

/// The brain of an enemy that works its way through the rings and fights from a near slot with swings, a knock-down
/// attack, a dash and a combo. Each step of the approach and of the attack can be replaced on its own.
class MeleeBrain : public EnemyBrain {
public:
    /// Leave to start an attack, for whoever paces a pair of enemies.
    bool enemyManager = true;
    /// The running pose is the knock-down attack.
    bool IsKnockBack = false;
    /// This leg of the approach has been counted in the movement's `movebackAdd`.
    bool HasEnteredMove = false;
    bool hasPlayedWalk = false;
    bool canMoveToPlayer = false;
    /// Frames for which it has stood since it last walked.
    int NoOfPlayWalk = 0;
    /// For those who hit and run: the blow of this approach is over, and no other starts before it has fallen back.
    bool HasMovedToPlayer = false;

    explicit MeleeBrain(const MeleeTraits& traits = {}) : EnemyBrain(traits.states), traits_(traits) {}

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

    void StartWalkReference();
    void StopWalkRoutine();
    void StartComboReference(float TimeToStopAnimation);
    /// Cuts a combo short where it stands: its pose stays on and the enemy stays rooted.
    virtual void StopCombo();

protected:
    // The approach, in the order of its steps.
    void approach() override;
    virtual void whileStanding();
    virtual void whileWalking();
    /// Shows the walk and lets the movement take steps.
    virtual void setOff();
    /// The poses that have no place in the approach, walking or standing.
    virtual void clearActionPoses();
    /// Runs until it has arrived: counts the leg and takes a step.
    virtual void walkOn();
    /// Gives up having arrived when the fighter is close or far, or the ring was drawn anew.
    virtual void reviewArrival();
    virtual void considerAttack();
    void countLeg();
    /// Sends it to the near ring once it has made `NoOfMoveBack` approaches.
    void closeInWhenDue();

    // The attack, in the order of its steps.
    void attack() override;
    /// Makes it vulnerable.
    virtual void dropGuard();
    virtual void runStyle();
    /// Whether the styles below get to try an attack in this frame.
    virtual bool hasTurn() const { return shouldAttack && _canAttack; }
    void normalStyle();
    void dashStyle();
    void comboStyle();
    virtual void beginSwing();
    virtual void beginKnockDown();
    /// Ends the running swing or knock-down attack if its time is up; says whether it did.
    bool endPoseWhenDue();
    virtual void endSwing();
    virtual void endKnockDown();
    virtual engine::Name dashPose() const;
    virtual void endDash();
    virtual void tryCombo();
    /// What is left of `endKnockDown` once its poses are cleared.
    void finishKnockDown();
    /// At the end of a swing or a dash, clears what a reaction may have left showing: "TakeDamage1".
    virtual void clearLeftoverPose(bool afterDash);
    /// Runs while no pose does.
    virtual void considerLeaving();
    /// Goes back to the approach.
    virtual void leaveAttack();
    /// Goes back to the approach by way of the far ring.
    void headForFarRing();
    /// After this long it may attack again, and makes for that ring.
    engine::Routine endRetreat(float delay, int ring);

    virtual engine::Routine ComboAttack(float TimeToStopAnimation);

private:
    engine::Routine StartWalk();
    const Poses& swingPoses() const;
    engine::Name knockDownPose() const;

    MeleeTraits traits_;
    engine::RoutineHandle playWalk;
    engine::RoutineHandle ComboPlay;
};

}  // namespace game
