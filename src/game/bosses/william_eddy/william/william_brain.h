#pragma once

#include "game/enemies/brain/enemy_brain.h"
#include "game/flow/state/bouncer_summoner.h"

namespace game {

class WilliamAiMovement;

/// William swings at a fighter who stays and fires his beam at one who leaves. At 200, 150 and 100 health he calls in
/// bouncers: twice he hides until they are beaten, and the third time he fights beside them.
class WilliamAIStateManager : public EnemyBrain, public BouncerSummoner {
public:
    engine::Template Bouncer1;
    engine::Template Bouncer2;
    /// Seconds from the call to the bouncers' arrival.
    float SpawnTime = 0;

    // The call for that health has been made.
    bool HasReached200 = false;
    bool HasReached150 = false;
    bool HasReached100 = false;
    /// He may take a step. In beam mode his first step clears it, so he fires from where he stands.
    bool CanMovefromPoint = true;
    /// The beam of this beam mode has been fired.
    bool HasEEnteredBeam = false;
    /// Times that he has had to follow the fighter since his last beam mode.
    int noOfMoves = 0;
    /// `DecideAttackroutine` is running, and has once chosen beam mode.
    bool HasEnteredDecide = false;
    bool HasEntererdPatrol = false;

    WilliamAIStateManager();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;

    /// Goes to `spawnEnemy` if his health has fallen to a call that he has not made yet.
    void summonIfDue();
    /// Starts and stops the knock-down that follows a beam which was aimed straight at a fighter.
    void StartAttackReference(engine::ObjectRef hiter);
    void StopAttackRoutine();

protected:
    void onAssembled() override;
    std::string_view nameInData(State state) const override;
    bool mustReactToHit() const override { return false; }
    void run(State state) override;
    void approach() override;
    void attack() override;
    void reactToHit() override;
    void patrol() override;
    void findSlot() override;
    State engagedState() const override { return State::attack; }

private:
    struct Summon;

    // Fighting.
    void endSwing();
    void goAfterFighter(int ring);
    bool isInBeamMode() const;
    void closeIn(bool isMoving);
    void runBeamMode(bool isMoving, engine::ObjectRef inSights);
    void aimBeam(engine::ObjectRef inSights);
    void clearActionPoses() const;
    engine::Routine HitPlayers(engine::ObjectRef hiter);
    engine::Routine activaePatrol();

    // Calling for help.
    const Summon* dueSummon() const;
    void callBouncers();
    void hide();
    void setVisible(bool visible) const;
    void stopEverything() const;
    engine::Routine SpawnOut();
    engine::Routine SpawnIn();

    // Resting; only a scene that starts him on patrol gets here.
    void heal();
    engine::Routine Heal();
    engine::Routine ExitHeal();
    engine::Routine DecideAttackroutine();

    engine::Ref<WilliamAiMovement> _aiMovement;
    engine::ObjectRef Spawner1;
    engine::ObjectRef Spawner2;
    engine::RoutineHandle AttackRef;
    /// Seconds spent calling, and in beam mode.
    float Timetowait = 0;
    float TimerDecide = 0;
    // `SpawnOut`, `SpawnIn`, `Heal` and `ExitHeal` have been started.
    bool IsInSpawnPoint = false;
    bool IsInSpawnPointOut = false;
    bool hasEnteredHeal = false;
    bool TimeToExitheal = false;
};

}  // namespace game
