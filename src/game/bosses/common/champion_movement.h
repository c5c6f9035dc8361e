#pragma once

#include "game/enemies/movement/movement_traits.h"

/// How each champion gets about. All three walk to the outer side that they drew, whoever holds the slot there.
namespace game::champion {

/// Kim waits her turn, like a street enemy.
inline constexpr MovementTraits kimMovement{
    .outerSide = OuterSide::Drawn, .farOffset = true, .nearLift = 1, .dashLift = 0, .outerLift = 0};

/// Dirk barges into any slot.
inline constexpr MovementTraits dirkMovement = [] {
    MovementTraits traits = kimMovement;
    traits.farClaim = traits.middleClaim = Claim::Outright;
    traits.nearClaim = Claim::OutrightKeepOne;
    traits.dashClaim = Claim::TakeOver;
    traits.farDraws = redecision::lazyFromFar;
    traits.middleDraws = redecision::lazyFromMiddle;
    return traits;
}();

inline constexpr Redecision neverDashFromFar[] = {redecision::none, redecision::stay, redecision::middle,
                                                  redecision::none};

/// Zoem leaves a near slot to whoever stands in it, and dashes only from the middle ring.
inline constexpr MovementTraits zoemMovement = [] {
    MovementTraits traits = dirkMovement;
    traits.nearClaim = Claim::TakeOver;
    traits.farDraws = neverDashFromFar;
    traits.farOffset = false;
    traits.nearLift = 0;
    return traits;
}();

}  // namespace game::champion
