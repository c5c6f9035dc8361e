#pragma once

#include "game/enemies/brain/shooting_brain.h"

namespace game {

/// The flags that, with `FlyMode`, turn a plain brawler into a special kind.
struct StreetKind {
    /// The bouncer: answers the third hit with a knock-down attack that cannot be interrupted.
    bool isbouncer = false;
    /// A form of the five-form chain: a hit does not stop its combo.
    bool isRuveve = false;
    /// The charging brawler: runs at the fighter head first, and all the harder after a hit.
    bool GymDorv = false;
    /// The long-armed brawler: slams in place of a combo, and throws its hand from afar.
    bool IsRodorv = false;
    /// The teleporter: vanishes after its knock-down attack.
    bool isKim = false;
    /// The charger: waits in the far ring, charges, strikes and withdraws.
    bool isDirk = false;
};

/// The flags of the enemy that this component sits on.
StreetKind kindOf(const engine::Component& part);

/// The brain of every street enemy.
class AIStateManager : public ShootingBrain, public StreetKind {
public:
    /// The teleporter's five destinations.
    std::vector<engine::ObjectRef> KimSpawnpoint;
    /// The wait at a resting spot may start.
    bool CanChange = true;
    // The charger is on its way in, and about to be.
    bool CanCharge = false;
    bool HasEnteredCharge = false;

    AIStateManager();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onCollisionEnter(engine::Object& other) override;
    void onTriggerEnter(engine::Object& other) override { noteEnemy(other); }

    void StopCombo() override;
    /// The teleporter's ambush, for a clip to start.
    engine::Routine SpawnPlay();

protected:
    void run(State state) override;
    void reactToHit() override;

    void approach() override;
    void whileWalking() override;
    void setOff() override;
    void clearActionPoses() override;
    void considerAttack() override;

    void dropGuard() override;
    void runStyle() override;
    void beginKnockDown() override;
    void endSwing() override;
    void endKnockDown() override;
    void clearLeftoverPose(bool afterDash) override;
    void tryCombo() override;
    void considerLeaving() override;
    void leaveAttack() override;
    engine::Routine ComboAttack(float TimeToStopAnimation) override;

private:
    void rest();
    engine::Routine Change();

    // One kind each.
    void considerShooting();
    void answerAsBouncer();
    void answerWithCharge();
    void showCharge(bool charging);
    void considerHandThrow();
    void steerCharge();
    void considerChargeAttack();
    engine::Routine TimeToCharge();
    engine::Routine Respawn();

    bool comboIsRunning_ = false;
};

}  // namespace game
