#pragma once

#include "game/enemies/movement/movement_traits.h"

namespace game {

/// The movement of a boss who roams all three rings and takes whichever slot he wants. Eddy moves like this as it
/// stands; the Landlord's bodies each change a few entries.
inline constexpr MovementTraits ringRoamer{.farClaim = Claim::OutrightEmptyOther,
                                           .middleClaim = Claim::OutrightFarther,
                                           .nearClaim = Claim::OutrightEmptyOther,
                                           .dashClaim = Claim::TakeOver,
                                           .farDraws = redecision::lazyFromFar,
                                           .middleDraws = redecision::lazyFromMiddle,
                                           .outerSide = OuterSide::Drawn,
                                           .nearLift = 0,
                                           .dashLift = 0,
                                           .outerLift = 0,
                                           .facePlayerFlipsPopup = false};

}  // namespace game
