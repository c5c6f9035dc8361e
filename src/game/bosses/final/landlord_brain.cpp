/*
 * Supplies the decisions that the Landlord's bodies share, on when arriving becomes an attack and
 * when to leave it, and the volley that some of them fire.
 */
#include "game/bosses/final/landlord_brain.h"

#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

void LandlordBrain::Muzzles::listFields(Fields& fields) {
    fields("projPoint1", projPoint[0])("projPoint2", projPoint[1])("projPoint3", projPoint[2]);
    fields("projPoint4", projPoint[3])("projPoint5", projPoint[4])("projPoint6", projPoint[5]);
}

int LandlordBrain::ringAfterWall() const { return FlyMode ? ring::middle : ring::near; }

void LandlordBrain::considerAttack() {
    if (HasEnteredMove && (FlyMode ? closeInToShoot() : isAtSlot())) onArrival();
}

void LandlordBrain::considerLeaving() {
    // The base decides alone only with both flags off. With both on, `IsRodorv` wins and landing
    // is not considered.
    if (!IsRodorv && !FlyMode) return VersatileBrain::considerLeaving();
    if (isAwayFromSlot()) stopAttackSoon();
    if (IsRodorv) return considerHandThrow();
    considerLanding();
}

// The routine holds `muzzles` by reference across its waits, so the caller's set must outlive it.
Routine LandlordBrain::volley(Template shot, const Muzzles& muzzles) {
    for (const ObjectRef& muzzle : muzzles.projPoint) {
        // Comparing addresses spares the first shot the wait, so shots leave at 0, 0.5 and so on
        // up to 2.5 s.
        if (&muzzle != &muzzles.projPoint.front()) co_await seconds(0.5F);
        createAt(shot, muzzle);
    }
}

}  // namespace game
