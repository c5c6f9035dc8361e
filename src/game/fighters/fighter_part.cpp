/*
 * Declares and fetches the sibling parts that a fighter's components share, so that `isWhole` can
 * test them before use.
 */
#include "game/fighters/fighter_part.h"

#include "game/fighters/fighter.h"
#include "game/fighters/fighter_state.h"

namespace game {

void FighterPart::listNeeds(engine::Needs& needs) {
    needs.sibling<FighterState>("PlayerState").sibling<FighterMovement>("PlayerMovement");
    needs.sibling<FighterCombat>("PlayerCombat").sibling<FighterHealth>("HealthManager");
}

void FighterPart::onCreated() {
    if (!movement) movement = sibling<FighterMovement>();
    combat = sibling<FighterCombat>();
    health = sibling<FighterHealth>();
    playerState = sibling<FighterState>();
    // An animator already set, as through the "MyAnim" field, is kept.
    if (!myAnim) myAnim = object().componentInChildren<engine::Animator>();
}

}  // namespace game
