#pragma once

#include "game/bosses/common/minion_spawner.h"
#include "game/enemies/brain/melee_brain.h"

namespace game {

/// Runs the whole fight against Pelktello. He brawls; from 300 health down he also keeps a minion about and shoots at
/// whoever backs off; from 200 down he flies, first behind three waves of minions and then from one escape point to
/// the next.
class PelktelloAIStateManager : public MeleeBrain {
public:
    /// Seconds for which the `spawnEnemy` state holds.
    float SpawnTime = 0;
    /// A volley is one `projectile` from each of the five muzzles.
    engine::Template projectile;
    engine::ObjectRef projPoint1;
    engine::ObjectRef projPoint2;
    engine::ObjectRef projPoint3;
    engine::ObjectRef projPoint4;
    engine::ObjectRef projPoint5;
    /// The homing marker, and where it starts while he flies.
    engine::Template Target;
    engine::ObjectRef TargetPoint;
    engine::ObjectRef FlyPoint;
    engine::ObjectRef EscapePoint1;
    engine::ObjectRef EscapePoint2;
    engine::ObjectRef EscapePoint3;
    /// Sinks by one unit a second after he takes off.
    engine::ObjectRef PointManager;
    engine::Ref<VosktoidSpawn> Vosktoid;

    /// A ranged attack may start.
    bool CanTrow = true;
    bool HasTranslated = false;
    /// The three waves are over, and with them his stay at `FlyPoint`.
    bool isVosktoidDead = false;
    int NoOfSpawn = 0;
    /// The escape point, from 0.
    int pointNo = 0;
    float Timetowait = 0;

    PelktelloAIStateManager();

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(engine::Object& other) override;
    void onTriggerEnter(engine::Object& other) override;

protected:
    std::string_view nameInData(State state) const override;
    void run(State state) override;
    State engagedState() const override { return State::attack; }
    void findSlot() override;
    void reactToHit() override;

    void approach() override;
    void whileWalking() override;
    void considerAttack() override;

    void attack() override;
    void runStyle() override;
    void beginSwing() override;
    void endSwing() override;
    void considerLeaving() override;

private:
    /// The `attackStyle` that other brains use for their combo.
    static constexpr int rangedStyle = 3;
    static constexpr int desperateHealth = 300;
    static constexpr int flyingHealth = 200;
    /// From this far away he shoots, or chases until he is desperate enough for that.
    static constexpr float shootingDistance = 5;

    bool isDesperate() const;
    void resumeApproach();
    void closeIn();
    void keepFlyingPose() const;
    void showOff();
    void heal();
    engine::Routine ExitHeal();

    // On foot.
    void meleeStyle();
    void rushStyle();
    bool wantsHeavySwing();
    void considerLeavingOnFoot();
    engine::Routine DeactivateMove();

    // In the air.
    void holdFlyPoint();
    void escape();
    void hoverTowards(engine::ObjectRef point) const;
    engine::Routine TranslatePoint();

    // At range.
    void attackAtRange();
    void poseForShot(bool flying) const;
    engine::Routine restAfterShot(bool flying);
    engine::Routine volley();
    engine::Routine shoot();
    engine::Routine Rangeshoot();
    engine::Routine Targetshoot();
    engine::Routine TargetRange();

    engine::ObjectRef NormalShadow;
    engine::ObjectRef FlyShadow;
    bool isHealing_ = false;
    bool hasShieldedHeal_ = false;
};

}  // namespace game
