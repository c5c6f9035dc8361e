#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

enum class Expression : std::uint8_t { Calm, Shout, Hurt, Grin, Out, Talk };
enum class HandShape : std::uint8_t { Fist, Open, Point };

/// Where a hand is, seen from its shoulder. Blending an angle and a reach swings the hand in an arc.
struct ArmPose {
    float angle = -90;  ///< 0 is straight ahead and 90 up, however the trunk leans.
    float reach = 1;    ///< A share of the arm's length; above 1 the arm stretches.
    float bend = 1;     ///< -1 turns the elbow the other way.
    float wrist = 0;
    HandShape hand = HandShape::Fist;
};

struct FootPose {
    Vec2 at;         ///< The sole, seen from where the figure stands.
    float tilt = 0;  ///< Toes up.
};

/// A walk in a few numbers. Its steps are added to the rest of the pose.
struct Gait {
    float phase = 0;       ///< From 0 to 1 is a step with each foot.
    float stride = 0;      ///< How far a foot travels back while it is on the ground.
    float contact = 0.5F;  ///< The share of the time that it is.
    float stepHeight = 0;
    float bob = 0;
    float armSwing = 0;
    float sway = 0;
};

/// Speed lines behind the hand or foot that strikes.
struct Streak {
    enum class Tip : std::uint8_t { NearHand, FarHand, NearFoot, FarFoot };

    Tip tip = Tip::NearHand;
    float angle = 0;  ///< The way that it travels.
    float size = 0;
};

/// One attitude that suits every build. It faces right; lengths are pixels of a body of standard size, y is up and
/// angles are degrees.
struct Pose {
    Vec2 hip{0, 106};
    float lean = 0;   ///< Of the trunk, forwards.
    float head = 0;   ///< A nod, forwards from upright.
    float look = 1;   ///< -1 looks over the shoulder.
    float twist = 0;  ///< 1 brings the near shoulder round to the front.
    Expression face = Expression::Calm;
    ArmPose nearArm;
    ArmPose farArm;
    FootPose nearFoot;
    FootPose farFoot;
    Gait gait;
    Streak streak;

    float lift = 0;
    float turn = 0;    ///< Of the whole body, forwards about the hips.
    float squash = 1;  ///< Of its height.
    float facing = 1;  ///< -1 turns its back, in a spin.
    float wind = 0;    ///< How far hair and coat tails fly backwards.
    bool holding = true;
};

Pose blend(const Pose& from, const Pose& to, float share);

/// The pose with its gait worked into the feet, hips and arms. `strideScale` lets legs of any length cover the same
/// ground.
Pose withStepsTaken(Pose pose, float strideScale);

}  // namespace engine
