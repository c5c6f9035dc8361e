#pragma once

#include "game/enemies/enemy_part.h"
#include "game/fighters/hit_target.h"
#include "game/start_limit.h"

namespace game {

/// The timing of a fall and of the way back up.
struct KnockDownPlan {
    float downTime = 2;
    float getUpTime = 1;
    /// A beat between "GetUp" going off and "Idle" coming on.
    float settleTime = 0;
    bool showsHitWord = false;
    /// It can turn and step as soon as it stands, instead of at the end.
    bool freesEarly = true;
    /// It can be hurt again while it steadies itself, 0.2 s before it acts.
    bool opensEarly = true;
    /// It can be hurt again at the end; otherwise its brain has to see to that.
    bool opens = true;
    bool switchesBrainOn = false;
    /// It gets up with at least this much health.
    int healthFloor = 0;
};

/// What every enemy's health has: the numbers, the tints, and the named steps from which each kind puts together its
/// damage calls and reactions. The calls carry no amount; the receiver holds it.
class EnemyHealth : public EnemyPart, public HitTarget {
public:
    int InitialHealth = 100;
    int AttackDamage = 10;
    int KnockBackAttackDamage = 10;
    /// A knock-down hit is taken as a basic one.
    bool TakeKBDamage = false;
    /// It blocks after its third and fifth hit.
    bool isBruiser = false;
    /// Its hurt poses, and the hit words of its child "POPUP".
    Poses damNumber;
    Poses popUpNumber;

    int CurrentHealth = 0;
    bool Invulnarable = false;
    /// Knocked down or stumbling.
    bool isBeingKB = false;
    bool isdead = false;
    bool Isblock = false;
    /// Basic hits since the last knock-down or block.
    int noOfHits = 0;
    /// The low-health pulse may start.
    bool canEnter = true;
    /// The last drop draw, and what was dropped.
    int randomNumber = 0;
    engine::ObjectRef Pickup;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

    int remainingHealth() const override { return CurrentHealth; }

    /// Takes health away outside of a fight, leaving at least 1. It holds even before the component has started.
    void weaken(int amount);
    /// Starts dying if no health is left.
    virtual void Death() = 0;
    /// The stagger after its own blow has met a fighter's block.
    virtual void block();
    void StartDamFlash();
    void StopDamFlash();

protected:
    // Steps of a damage call.
    bool isOpen() const { return !Invulnarable && !isBeingKB; }
    /// Tells the brain.
    void markHit() const;
    /// Stops the movement and forbids attacks; `returnControl` undoes it. Neither touches the brain's switch.
    void takeControl() const;
    void returnControl() const;
    /// `takeControl`, invulnerability, the damage and the hit count.
    void sufferBasicHit();
    void sufferKnockDown(int damage);
    /// A delayed call of `Death`.
    void checkDeathSoon();
    /// "Alive" off, along with every pose that would show instead of the death.
    void showDeath();

    // Reactions.
    /// The hurt reaction. This one holds a hurt pose for 0.3 s, then opens up and returns control.
    virtual engine::Routine Hit();
    /// Holds a pose drawn from `damNumber`.
    engine::Routine flinch(float length);
    /// A teleporter's flinch: from its third hit on it stays doubled over, until its brain clears "TakeDamage1".
    engine::Routine flinchOrReel(float length);
    engine::Routine knockDown(KnockDownPlan plan);
    /// The first and the last step of being knocked down or stumbling.
    void loseFooting();
    void regainFooting();
    /// The bruiser's block. A new one starts in every frame in which the hit count calls for it.
    virtual engine::Routine blocking();
    virtual engine::Routine WaitforBlock();
    engine::Routine BlockAnim();
    engine::Routine HitGround();
    /// Lies for this long, then blinks for the last 0.05 s before the caller removes it.
    engine::Routine lieAndFade(float length = 2.3F);

    // Tints.
    void tint(engine::Color color) const;
    /// The hit flash.
    engine::Routine damColor(engine::Color color = engine::red);
    /// One low-health cycle, after which `canEnter` is set again.
    virtual engine::Routine damColorDeath();
    /// Three beats of warning red against `base`, and a rest.
    engine::Routine pulse(engine::Color base);
    engine::Routine flash();

    // Drops.
    /// Creates the item at the child "PO".
    void drop(engine::ObjectRef item);
    /// "Pickup" one time in five, "SmallPickup" one time in five.
    void dropByChance();

private:
    void fillOnce();

    engine::RoutineHandle Damflash;
    StartLimit blocks_;
    bool filled_ = false;
};

}  // namespace game
