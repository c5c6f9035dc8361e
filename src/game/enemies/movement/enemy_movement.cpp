/*
 * Keeps an enemy informed about its target and measures the way to it. A repeated call by name
 * passes on the fighter that the movement checks have found. From then on each frame refreshes the
 * distances to that fighter and to the near and far slots, then updates the slot assignment and
 * the personal-space flag. The brain and the shooting code read these results, so they are only as
 * fresh as the last frame that had a target.
 */
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sound/enemy_sounds.h"

namespace game {

using namespace engine;

namespace {

// The same constant registers the call and schedules it, which keeps the two names from drifting
// apart.
constexpr Name refreshTarget = "FindSlotsAndPlayer";
/// How far beyond `playerSpace` an enemy has to get before it counts as outside again.
constexpr float personalSpaceSlack = 2;

}  // namespace

void EnemyMovement::listFields(Fields& fields) {
    fields("minimumDistance", minimumDistance)("moveSpeed", moveSpeed)("RunSpeed", RunSpeed);
    fields("PatrolPoints", PatrolPoints)("PatrolSpeed", PatrolSpeed)("playerSpace", playerSpace);
    fields("NoOfMoveBack", NoOfMoveBack)("NoofDashAttack", NoofDashAttack);
    fields("DescideNo", DescideNo)("decideTimeToWait", decideTimeToWait);
    fields("canMove", canMove)("canRun", canRun)("hasDecided", hasDecided)("movebackAdd", movebackAdd);
    fields("distFromPlayer", distFromPlayer)("isAssignedPoint", isAssignedPoint)("isWalking", isWalking);
    fields("Decide", Decide)("hasEnteredDecide", hasEnteredDecide)("HasChangedDecition", HasChangedDecition);
    fields("DecideCounterInSwitch", DecideCounterInSwitch)("DashAttackCount", DashAttackCount);
    fields("currentPosition", currentPosition)("HasPlayer", HasPlayer)("_foundPlayer", _foundPlayer);
}

void EnemyMovement::listCalls(Calls& calls) {
    calls(refreshTarget, &EnemyMovement::FindSlotsAndPlayer);
    calls("UnassignPositionPoints", &EnemyMovement::UnassignPositionPoints);
}

void EnemyMovement::listNeeds(Needs& needs) {
    EnemyPart::listNeeds(needs);
    needs.sibling<MovementChecks>("movement check");
}

void EnemyMovement::onAssembled() {
    // The movement checks are not among the parts that EnemyPart looks up, so they are fetched
    // here, before the repeated search needs them.
    moveChecks = sibling<MovementChecks>();
    canMove = true;
}

void EnemyMovement::onStart() {
    // _foundPlayer is also a data field: an enemy that is loaded with it set does not start the
    // search.
    if (!_foundPlayer) callRepeating(refreshTarget, 0.5F, 1);
    characterScale = object().scale;
    characterScaleX = characterScale.x;
    hasDecided = false;
}

void EnemyMovement::onFrame() {
    // Without a target every measurement keeps its last value, and AssignPoints is not run either.
    if (!player) return;
    const Vec2 here = object().position();
    const Vec2 fromPlayer = here - player->position();
    // The sign tells the side: an enemy at x = 2 and a fighter at x = 5 give -3, so negative means
    // that the fighter is to the right. The shots take their direction from this.
    _XDistFromPlayer = fromPlayer.x;
    distFromPlayer = fromPlayer.length();
    distancefrompoint1 = distanceTo(here, point1);
    distancefrompoint2 = distanceTo(here, point2);
    distancefromfarpoint1 = distanceTo(here, farpoint1);
    distancefromfarpoint2 = distanceTo(here, farpoint2);
    AssignPoints();
    // Two thresholds stop the flag from flickering at the edge. With playerSpace at 3 it goes on
    // below 3 and off above 5; in between it keeps its value.
    if (distFromPlayer < playerSpace) inPlayerSpace = true;
    if (distFromPlayer > playerSpace + personalSpaceSlack) inPlayerSpace = false;
}

// Stays silent unless the enemy has a sound component and its traits ask for a bark.
void EnemyMovement::onVisible() {
    const auto audioman = sibling<aiAudiocontroller>();
    if (audioman && traits_.barksOnSight) audioman->AlertSound();
}

void EnemyMovement::FindSlotsAndPlayer() {
    if (moveChecks) aimAt(moveChecks->player);
    _foundPlayer = true;
}

}  // namespace game
