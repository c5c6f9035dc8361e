#pragma once

#include <optional>
#include <span>

#include "game/enemies/slots/claims.h"

namespace game {

/// Values of `EnemyMovement::DescideNo`. Any other number selects nothing.
namespace ring {
inline constexpr int far = 0;
inline constexpr int middle = 1;
inline constexpr int near = 2;
/// The near ring, at a run that ends in the dash attack.
inline constexpr int dash = 3;
}  // namespace ring

/// One outcome of the draw that an enemy makes after standing about. Any outcome but `none` sets it walking again.
struct Redecision {
    bool counts = true;
    std::optional<int> ring{};
};

namespace redecision {
inline constexpr Redecision none{.counts = false};
inline constexpr Redecision stay{};
inline constexpr Redecision far{.ring = ring::far};
inline constexpr Redecision middle{.ring = ring::middle};
inline constexpr Redecision near{.ring = ring::near};
/// Also frees the brain for a new pose.
inline constexpr Redecision dash{.ring = ring::dash};

inline constexpr Redecision fromFar[] = {stay, stay, middle, dash};
inline constexpr Redecision fromMiddle[] = {stay, stay, near, dash};
inline constexpr Redecision fromNear[] = {stay, far, middle};
/// As above, but one draw in four leaves the enemy standing. Most bosses use these.
inline constexpr Redecision lazyFromFar[] = {none, stay, middle, dash};
inline constexpr Redecision lazyFromMiddle[] = {none, stay, near, dash};
}  // namespace redecision

/// Which slot of the far or the middle ring an enemy walks to.
enum class OuterSide {
    /// The side that it drew once for life, and only while it holds that slot.
    DrawnIfHeld,
    /// That side, whoever holds the slot.
    Drawn,
};

/// How one kind of movement differs from another. The defaults are the street enemy's.
struct MovementTraits {
    Claim farClaim = Claim::FreeSlot;
    Claim middleClaim = Claim::FreeSlotOrSecond;
    Claim nearClaim = Claim::FreeSlotOrSecond;
    Claim dashClaim = Claim::FreeSlotOrSecond;

    // Equally likely outcomes. An empty list: that ring is never re-decided.
    std::span<const Redecision> farDraws = redecision::fromFar;
    std::span<const Redecision> middleDraws = redecision::fromMiddle;
    std::span<const Redecision> nearDraws = redecision::fromNear;

    OuterSide outerSide = OuterSide::DrawnIfHeld;
    /// The far-ring walk aims `minimumDistance` beside and above slot 1, beside and below slot 2.
    bool farOffset = false;
    /// The near-ring walk aims `minimumDistance` outside the slot.
    bool nearOffset = true;
    /// Coming within `minimumDistance` of a slot sets `hasDecided`.
    bool arrivalDecides = true;

    // How far above the slot each walk aims while the brain's `FlyMode` is set.
    float nearLift = 1.3F;
    float dashLift = 1.3F;
    float outerLift = 1.3F;

    /// `FacePlayer` works without `canMove`.
    bool facesWhileFrozen = false;
    /// `FacePlayer` keeps the hit word readable; the other turns always do.
    bool facePlayerFlipsPopup = true;
    bool barksOnSight = true;
    bool logsNearDraws = true;
};

}  // namespace game
