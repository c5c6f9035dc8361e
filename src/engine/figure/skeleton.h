#pragma once

#include "engine/figure/figure_body.h"
#include "engine/figure/pose.h"

namespace engine {

/// Where a body's bones lie in a pose: in pixels from where it stands, y up, facing right.
struct Skeleton {
    /// A bone carries its piece, which hangs down from its pivot, into place.
    struct Limb {
        Transform upper;
        Transform lower;
        Transform tip;
    };

    Skeleton(const FigureBody& body, const Pose& pose);

    const Limb& limb(Streak::Tip tip) const;
    /// The middle of a hand or foot, before `whole`: where its blow lands and its speed lines start.
    Vec2 striking(Streak::Tip tip) const;

    Transform trunk;
    Transform head;
    Limb nearArm;
    Limb farArm;
    Limb nearLeg;
    Limb farLeg;
    /// The lift, turn, squash and spin that go on top of every bone.
    Transform whole;
};

}  // namespace engine
