/*
 * Builds the movement traits of the four bodies at compile time and hands them to `EnemyMovement`
 * through the constructors. Each set starts from `ringRoamer`, takes the shared changes and then
 * the body's own. The flying half also alters the goal of each step, and the legs log their
 * contact with a block.
 */
#include "game/bosses/final/landlord_movement.h"

#include "game/bosses/common/ring_roamer.h"
#include "game/names.h"

namespace game {

using namespace engine;

namespace {

/// What all four bodies have in common, with one body's changes made to it.
template <class Change>
constexpr MovementTraits landlordTraits(Change change) {
    // A copy, so that changes for one body reach neither `ringRoamer` nor the other bodies.
    MovementTraits traits = ringRoamer;
    traits.farClaim = traits.middleClaim = Claim::Outright;
    traits.nearClaim = Claim::TakeOver;
    traits.nearLift = 1;
    traits.facePlayerFlipsPopup = true;
    // Must come last for a body's own choice to win: `onFoot` replaces the shared `TakeOver` with
    // `OutrightEmptyOther`.
    change(traits);
    return traits;
}

constexpr auto onFoot = landlordTraits([](MovementTraits& traits) {
    traits.nearClaim = Claim::OutrightEmptyOther;
    traits.facesWhileFrozen = true;
    traits.logsNearDraws = false;
});
constexpr auto flyingHalf = landlordTraits([](MovementTraits&) {});
constexpr auto walkingHalf = landlordTraits([](MovementTraits& traits) { traits.arrivalDecides = false; });
constexpr auto lastForm = landlordTraits([](MovementTraits& traits) { traits.barksOnSight = false; });

}  // namespace

MegaMindAiMovement::MegaMindAiMovement() : EnemyMovement(onFoot) {}
MegaMind2TopAiMovement::MegaMind2TopAiMovement() : EnemyMovement(flyingHalf) {}
MegaMind2BottomAiMovement::MegaMind2BottomAiMovement() : EnemyMovement(walkingHalf) {}
MegaMindAIPhase3Movement::MegaMindAIPhase3Movement() : EnemyMovement(lastForm) {}

void MegaMind2TopAiMovement::listFields(Fields& fields) {
    EnemyMovement::listFields(fields);
    fields("FlyPoint", FlyPoint);
}

void MegaMind2TopAiMovement::listNeeds(Needs& needs) {
    EnemyMovement::listNeeds(needs);
    needs.filled(static_cast<bool>(FlyPoint), "FlyPoint");
}

void MegaMind2TopAiMovement::stepTowards(Vec2 goal, float step, float lift) {
    // With a goal of (4, 1) and `FlyPoint` at height 6 he heads for (4, 6). Without a `FlyPoint`
    // he takes no step.
    if (FlyPoint) EnemyMovement::stepTowards({goal.x, FlyPoint->position().y}, step, lift);
}

void MegaMind2BottomAiMovement::onCollisionStay(Object& other) {
    if (other.name() == named::Block) log("Block reached");
}

}  // namespace game
