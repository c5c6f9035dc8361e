#pragma once

#include "game/bosses/common/boss_brawler.h"
#include "game/enemies/enemy_parts.h"

namespace game {

/// What Dirk and Zoem add to a `MeleeBrain` or a `VersatileBrain`: a retreat to the far ring once they have struck, and
/// a counter-attack from the third hit on.
template <std::derived_from<MeleeBrain> Brain>
class HitAndRunBrain : public Brain {
public:
    /// This near to a far slot, it has reached the far ring.
    float FarPointDist = 0;

    using Brain::Brain;

    void listFields(engine::Fields& fields) override {
        Brain::listFields(fields);
        fields("HasMovedToPlayer", this->HasMovedToPlayer)("FarPointDist", FarPointDist);
    }

    void onCollisionEnter(engine::Object& other) override { this->noteBump(other); }

protected:
    bool owesCounter() const { return this->noOfHits > 2; }
    /// As `mayStrike`, but it does not wait for the fighter to be open.
    bool isReady() const { return this->attacks().attack && !this->health().isBeingKB; }

    void endKnockDown() override {
        Brain::endKnockDown();
        this->HasMovedToPlayer = true;
    }

    void retreat() {
        this->headForFarRing();
        this->start(MoveToPoint3());
    }

private:
    engine::Routine MoveToPoint3() { return this->endRetreat(4, ring::near); }
};

}  // namespace game
