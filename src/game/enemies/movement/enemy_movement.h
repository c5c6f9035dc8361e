#pragma once

#include "game/enemies/enemy_part.h"
#include "game/enemies/movement/movement_traits.h"

namespace game {

class MovementChecks;

/// Claims slots around a fighter, walks to them, turns, backs away and patrols. It decides nothing about when: each
/// operation is one frame's step, which the brain calls. Steps write the position; walls do not stop an enemy.
class EnemyMovement : public EnemyPart, public Quarry {
public:
    /// The arrival radius around a slot.
    float minimumDistance = 0;
    /// A walk covers half of this in a second.
    float moveSpeed = 0;
    float RunSpeed = 0;
    std::vector<engine::ObjectRef> PatrolPoints;
    float PatrolSpeed = 0;
    /// Approaches after which the brain insists on the near ring, and dashes after which it stops dashing.
    float NoOfMoveBack = 0;
    float NoofDashAttack = 0;
    /// The ring to approach: see `ring`.
    int DescideNo = ring::far;
    /// Seconds of standing before the ring is drawn anew.
    float decideTimeToWait = 0;
    float playerSpace = 0;

    bool canMove = true;
    bool canRun = false;
    bool isWalking = false;
    /// It has arrived, and the brain takes no further step.
    bool hasDecided = false;
    bool HasChangedDecition = false;
    float DecideCounterInSwitch = 0;
    int DescideNoInSwitch = 0;
    /// The target was chosen between two fighters, and `keepOrChooseTarget` sticks to it.
    bool HasPlayer = false;
    float movebackAdd = 0;
    float DashAttackCount = 0;
    int currentPosition = 0;
    /// Its side of the far and the middle ring, 0 or 1, which is drawn once for life.
    int Decide = 0;
    bool hasEnteredDecide = false;

    // Measured every frame while there is a target.
    float distFromPlayer = 0;
    float _XDistFromPlayer = 0;
    float distancefrompoint1 = 0;
    float distancefrompoint2 = 0;
    float distancefromfarpoint1 = 0;
    float distancefromfarpoint2 = 0;
    bool isAssignedPoint = false;
    bool inPlayerSpace = false;
    /// Distance to the slot of the last walking step.
    float distFromPoint = 0;

    EnemyMovement() = default;
    explicit EnemyMovement(const MovementTraits& traits) : traits_(traits) {}

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onVisible() override;

    // Slots.
    /// Takes the nearer fighter, claims a slot of ring `DescideNo` and counts towards the next draw of the ring.
    virtual void FindUnoccupiedSlot();
    /// Keeps its fighter and takes over a near slot.
    virtual void FindClosestUnoccupiedSlot();
    /// Lets go of one slot in each ring.
    void UnassignPositionPoints();
    void FindSlotsAndPlayer();
    void AssignPoints();
    /// Distance to the near slot that it holds; infinite if it holds none.
    float DistanceFromPoint() const;
    /// Its x less that of the near slot that it holds; -1 if it holds none.
    float directionOfTarget() const;
    float distanceToNearRing() const { return std::min(distancefrompoint1, distancefrompoint2); }
    float distanceToFarRing() const { return std::min(distancefromfarpoint1, distancefromfarpoint2); }

    // Steps.
    /// Towards its slot of ring `DescideNo`.
    virtual void MoveToPlayerTest();
    /// Towards its near slot, unless an enemy stands in that.
    virtual void MoveToPlayer();
    /// Towards a point `_XOffset` beside the slot, at a run in the dash ring.
    void AIMovement(SlotRef point);
    /// Towards the slot, shifted along both axes by `DistanceValue`.
    void AIMove(SlotRef point, float DistanceValue = 0);
    void MoveAway();
    void Patrol();
    void FacePlayer();
    void FaceMoveTarget();
    bool popupIsFlipped() const;

protected:
    void onAssembled() override;

    void chooseTarget();
    void keepOrChooseTarget();
    void claim(Ring ring, Claim rule);
    /// Counts this frame towards the next draw; when that is due, draws a number below `outcomes`.
    std::optional<int> drawWhenDue(int outcomes);
    /// Runs after each claim of `FindUnoccupiedSlot`.
    virtual void reconsiderRing();

    /// 0 or 1 for the side of the ring that it holds, slot 1 first.
    std::optional<int> heldSide(Ring ring) const;
    /// Sets `_XOffset` for that side and gives its slot on the nearest fighter, who need not be the one claimed from.
    SlotRef headFor(Ring ring, int side);
    /// An `AIMovement` step, if it holds a slot of the ring.
    void walkBesideHeldSlot(Ring ring);
    /// The dash ring's preparations; other rings leave it alone.
    void prepareDash();
    /// Every slot walk ends here, so a body that keeps its own height overrides this.
    virtual void stepTowards(engine::Vec2 goal, float step, float lift);
    virtual void onPatrolPointReached() {}

    float _XOffset = 0;

private:
    void walkToOuterSlot(Ring ring);
    bool isOnTheWayTo(SlotRef point);
    float walkingStep() const;
    void walk(engine::Vec2 goal, float step) const;
    SlotRef heldNearSlot() const;
    void turn(bool toTheRight);
    void flipPopup(bool flipped) const;

    MovementTraits traits_;
    engine::Ref<MovementChecks> moveChecks;
    engine::Vec2 characterScale{1, 1};
    float characterScaleX = 1;
    bool _foundPlayer = false;
};

}  // namespace game
