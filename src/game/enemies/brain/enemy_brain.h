#pragma once

#include "game/enemies/brain/states.h"
#include "game/enemies/enemy_part.h"
#include "game/start_limit.h"

namespace game {

class RadiusSensor;

/// The state machine that drives an enemy's other parts. This base has the frame, the states that are the same for
/// every kind and the small steps that all of them use; a kind supplies the approach, the attack and the hit state.
class EnemyBrain : public EnemyPart {
public:
    State myState;
    /// See `style`.
    int attackStyle = style::none;
    /// Seconds for which a swing is held, and a knock-down or dash attack.
    float TimeToStopAttack = 0;
    float TimeToStopKnockBack = 0;
    /// Seconds from a hit to the answer.
    float waitTimeToAttack = 2.5F;
    /// It hovers above its slots.
    bool FlyMode = false;

    /// Leave to attack, which hit reactions withdraw.
    bool shouldAttack = true;
    /// The pause between two attacks is over.
    bool _canAttack = true;
    /// No attack pose is running.
    bool isAnimOff = false;
    /// While this is set, every frame runs the hit state.
    bool isHit = false;
    int noOfHits = 0;
    /// Seconds in the hit state, since the last try at an attack, and in the running pose.
    float waitTime = 0;
    float timer = 0;
    float AnimationTimer = 0;
    /// Which of the attack poses is running.
    int AttackStyleAnim = 0;
    float _distFromPlayer = 0;

    /// It starts in its state number 0.
    explicit EnemyBrain(StateNumbering states) : myState(states.front()), states_(states) {}

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

    /// Goes to the state that has this number in its own numbering.
    void Transition(int targetState);
    /// The number of `myState` in its own numbering.
    int stateNumber() const;
    void UnassignPositionPoints() const;
    /// Starts and stops the attack component's routine.
    void StartAttack();
    void StopRoutine();
    /// Shoves every enemy in `AI` one step along the street's diagonal, and forgets them.
    void LoopTruAI();
    /// The end of a stagger: it can move, be hurt and attack again, counting its swings afresh.
    void recoverFromBlock();

    engine::Routine StopAiAttack();
    engine::Routine WaitAbit();
    engine::Routine stopAnimation(float anim);
    engine::Routine ActivateAttack(float timebetweenAttack);
    engine::Routine WaitforBlock();
    engine::Routine ActivateDecide(float Time);

protected:
    void onAssembled() override;

    /// What a scene or a template calls the state.
    virtual std::string_view nameInData(State state) const { return nameOf(state); }
    /// Whether this frame belongs to the hit state, whatever `myState` says.
    virtual bool mustReactToHit() const { return isHit; }
    /// One frame of a state. Override it to add states, and hand the others on.
    virtual void run(State state);
    virtual void approach() = 0;
    virtual void attack() = 0;
    virtual void reactToHit() = 0;
    virtual void idle();
    virtual void detect();
    virtual void moveAway();
    virtual void patrol();
    /// The slot search of the detect and move-away states.
    virtual void findSlot();
    /// The state in which it takes up the fight after detecting a fighter or waiting.
    virtual State engagedState() const { return State::moveToPlayer; }

    /// Whether it stands elsewhere than at the last call. While time stands still the answer stays as it was.
    bool hasMoved();
    /// Enters the attack state, ready to strike at once.
    void beginAttack();
    /// The first step of an attack frame: probes, turns to the fighter and stands.
    void squareUp(float probeRadius = 1.5F, float probeLength = 0.5F);
    /// A fighter was found and no pose is running.
    bool hasOpening() const;
    /// It is on its feet and allowed to attack, and the fighter can be hurt.
    bool mayStrike() const;
    /// Uses up the turn to attack, whether or not a blow came of it.
    void spendTurn();
    /// Runs the pose and turn timers, and gives the next turn when it is due.
    void advanceTimers();
    /// Near enough to its near slot to start attacking, and far enough from it to stop.
    bool isAtSlot() const;
    bool isAwayFromSlot() const;
    /// The fighter is within this distance, but no nearer than its own slot.
    bool fighterIsWithin(float reach) const;
    /// Starts `StopAiAttack`; safe to call in every frame.
    void stopAttackSoon();
    void beginDashPose(engine::Name pose);
    /// What the end of every pose does.
    void restAfterPose();
    /// The first and the last step of a combo, which roots it to the spot.
    void beginCombo();
    virtual void endCombo();
    /// Counts this frame towards the answer to a hit. When that is due, leaves the hit state to attack and says so.
    bool waitOutHit();
    /// Starts that count again if there was a new hit.
    void restartWaitIfHit();
    /// Turned back by a wall: heads for this ring.
    void turnBack(int ring);
    /// The start of a teleport: it cannot be hurt, and its health is switched off.
    void vanish() const;
    /// Without a goal it stays where it is.
    void teleportTo(engine::ObjectRef goal) const;
    /// Appends something that has entered its trigger to `AI`, if it is a street enemy; says whether it is.
    bool noteEnemy(engine::Object& other);
    /// Notes a collision in the log, if it is with a street enemy.
    void noteBump(const engine::Object& other) const;
    bool playerInRange() const;

    engine::Ref<RadiusSensor> _aiRadius;
    engine::Vec2 curPos;
    engine::Vec2 lastPos;
    std::vector<engine::ObjectRef> AI;
    /// The wait of `StopAiAttack`.
    float stopAttackDelay_ = 2;

private:
    StateNumbering states_;
    engine::RoutineHandle AttackStop;
    StartLimit stops_;
    bool moving_ = false;
    bool timePassed_ = true;
    engine::ObjectRef Blocker1;
    engine::ObjectRef Blocker2;
};

}  // namespace game
