#pragma once

#include "game/enemies/brain/melee_brain.h"
#include "game/enemies/enemy_parts.h"

namespace game {

/// What Dirk and Zoem add to a `MeleeBrain` or a `ShootingBrain`: two swings, a retreat to the far ring once they have
/// struck, and a counter-attack from the third hit on.
template <std::derived_from<MeleeBrain> Brain>
class HitAndRunBrain : public Brain {
public:
    /// It has struck and must fall back before it attacks again.
    bool HasMovedToPlayer = false;
    /// This near to a far slot, it has reached the far ring.
    float FarPointDist = 0;

    explicit HitAndRunBrain(StateNumbering states)
        : Brain(
              {.states = states, .walkPause = 0.4F, .walkingEndsPause = true, .swingPoses = swings, .comboGap = 0.5F}) {
    }

    void listFields(engine::Fields& fields) override {
        Brain::listFields(fields);
        fields("HasMovedToPlayer", HasMovedToPlayer)("FarPointDist", FarPointDist);
    }

    void onCollisionEnter(engine::Object& other) override {
        if (other.hasTag(tag::Enemy)) this->log("Has reached collision boxoffice");
    }

    void headForFarRing() {
        this->movement().DescideNo = ring::far;
        this->movement().hasDecided = false;
        this->myState = State::moveToPlayer;
    }

protected:
    static constexpr int swings = 2;

    bool owesCounter() const { return this->noOfHits > 2; }
    /// As `mayStrike`, but it does not wait for the fighter to be open.
    bool isReady() const { return this->attacks().attack && !this->health().isBeingKB; }
    bool isSwinging() const { return this->AttackStyleAnim < swings; }

    void endSwing() override {
        Brain::endSwing();
        // What runs is no swing but a dash or a combo, which has to end by itself.
        if (!isSwinging()) this->isAnimOff = false;
    }

    void endKnockDown() override {
        Brain::endKnockDown();
        HasMovedToPlayer = true;
    }

    void retreat() {
        headForFarRing();
        this->start(MoveToPoint3());
    }

private:
    engine::Routine MoveToPoint3() {
        co_await engine::seconds(4);
        HasMovedToPlayer = false;
        this->movement().DescideNo = ring::near;
    }
};

}  // namespace game
