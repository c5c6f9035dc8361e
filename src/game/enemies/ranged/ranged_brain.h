#pragma once

#include "engine/animation/animator.h"
#include "game/enemies/brain/enemy_brain.h"

namespace game {

/// The thrower's brain: it throws from the far ring, and fights with its fists only when a fighter comes close.
class RangedAIStateManager : public EnemyBrain {
public:
    /// Attack routines before it steps back to the middle ring.
    int NoOfAIAttacks = 0;
    /// It flies as its template says; the thrower does not aim it.
    engine::Template projectile;
    /// The marker that an aimed shot leaves ahead of it.
    engine::Template target;
    engine::ObjectRef throwpoint;
    engine::ObjectRef firepoint;
    /// Shows the throws. Left empty, it is the thrower's own animator.
    engine::AnimatorRef myAnim;

    /// The last throw and the rest after it are over.
    bool CanTrow = true;
    /// It has stepped back and keeps out of melee for a while.
    bool isMoveFromAttack = false;

    RangedAIStateManager() : EnemyBrain(StateNumbering(numbering::common).first(stateCount)) {}

    void listFields(engine::Fields& fields) override;
    void onTriggerEnter(engine::Object& other) override;
    void onCollisionEnter(engine::Object& other) override;

protected:
    void onAssembled() override;
    void approach() override;
    void attack() override;
    void reactToHit() override;

private:
    /// It has every common state but the last, `decide`.
    static constexpr std::size_t stateCount = std::size(numbering::common) - 1;

    /// Says whether it took a decision in this frame.
    bool routineStyle();
    void strikeStyle();
    void dashStyle();
    void comboStyle();
    void throwStyle();
    bool hasTurn() const;
    void stepBack();
    void chooseStyleByDistance();
    void considerLeaving(bool hasJustDecided);
    void resumeApproach();

    engine::Routine shoot();
    engine::Routine Targetshoot();
    engine::Routine release(engine::Name pose, engine::ObjectRef from);
    engine::Routine ComboAttack();

    int NoOfAIAttacksCount = 0;
    float waitToDeactivateMoveToAttack = 0;
    // The fighter was last at throwing distance, or at arm's length.
    bool hasEnterdDist = false;
    bool hasEnterdDistAtt = false;
};

}  // namespace game
