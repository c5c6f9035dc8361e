/*
 * Works out where a body's bones lie in a pose. The constructor fits the pose's hip to the body,
 * sets the trunk there and hangs the head, arms and legs from points on it, so the trunk has to
 * come first. reachFor() bends two bones towards each hand and foot. Lift, turn, squash and facing
 * are kept apart in `whole`, which callers apply last.
 */
#include "engine/figure/skeleton.h"

namespace engine {
namespace {

constexpr float standardAnkle = 14;
/// A limb stretches this far for a target out of reach, which gives a blow its snap.
constexpr float greatestStretch = 1.12F;
/// A spinning cut-out never gets thinner than this.
constexpr float thinnestTurn = 0.6F;

// The y axis points from tip to root and carries the stretch: 56 pixels at a rest length of 50
// make it 1.12 long, so the drawing lengthens but keeps its width.
Transform bone(Vec2 root, Vec2 tip, float restLength) {
    const Vec2 up = (root - tip).unit();
    return {{up.y, -up.x}, (root - tip) / restLength, root};
}

/// Two bones from `root` towards `target`. Their joint bulges anticlockwise of that line, or clockwise if `bend` is
/// negative.
Skeleton::Limb reachFor(Vec2 root, Vec2 target, float upper, float lower, float bend) {
    const Vec2 along = target == root ? Vec2{0, -1} : (target - root).unit();
    const float full = upper + lower;
    // The lower bound keeps the span above 0 and no shorter than the two bones can fold.
    const float span = std::max(std::min(distance(root, target), full * greatestStretch), std::abs(upper - lower) + 1);
    // Two bones of 50 with a span of 60 put the joint 30 along the line and 40 beside it, by the
    // law of cosines. From 100 on the limb is straight and the bones share the stretch.
    const float toJoint =
        span >= full ? span * upper / full : (span * span + upper * upper - lower * lower) / (2 * span);
    const float bulge = std::sqrt(std::max(0.F, upper * upper - toJoint * toJoint));

    const Vec2 joint = root + along * toJoint + Vec2{-along.y, along.x} * (bulge * bend);
    const Vec2 tip = root + along * span;
    return {bone(root, joint, upper), bone(joint, tip, lower), Transform::of(tip)};
}

Skeleton::Limb arm(const FigureBody& body, Vec2 shoulder, const ArmPose& pose) {
    const float length = body.upperArm.length + body.forearm.length;
    const Vec2 wrist = shoulder + Vec2{length * pose.reach, 0}.rotated(pose.angle);
    // The bend is negated because elbows point backwards where knees point forwards.
    Skeleton::Limb limb = reachFor(shoulder, wrist, body.upperArm.length, body.forearm.length, -pose.bend);
    // The hand follows the forearm, but its axes are built afresh with length 1, so it does not
    // stretch along.
    limb.tip.xAxis = limb.lower.xAxis.rotated(pose.wrist);
    limb.tip.yAxis = {-limb.tip.xAxis.y, limb.tip.xAxis.x};
    return limb;
}

Skeleton::Limb leg(const FigureBody& body, Vec2 hip, const FootPose& pose) {
    // A tilted foot stands on its toe or its heel instead of sinking into the ground.
    const float tilt = radians(pose.tilt);
    const float overhang = tilt < 0 ? body.toe * 0.85F : body.ankle;
    // With an ankle of 14 and a toe of 20, a tilt of -30 needs 12.1 + 8.5 = 20.6, so the ankle is
    // held at least that high.
    const float clearance = body.ankle * std::cos(tilt) + overhang * std::abs(std::sin(tilt));
    const Vec2 sole = pose.at * body.legScale();
    const Vec2 ankle{sole.x, std::max(sole.y + body.ankle, clearance)};

    Skeleton::Limb limb = reachFor(hip, ankle, body.thigh.length, body.shin.length, 1);
    limb.tip = Transform::of(limb.tip.origin, pose.tilt);
    return limb;
}

Transform wholeBody(const Pose& pose, Vec2 hip) {
    const float width = std::copysign(std::max(std::abs(pose.facing), thinnestTurn), pose.facing) / pose.squash;
    // Applied from right to left: turned about the hips, scaled from the ground up, then lifted. A
    // squash thus brings the hips down to the feet.
    return Transform::of({0, pose.lift}, 0, {width, pose.squash}) * Transform::of(hip, -pose.turn) *
           Transform::of(-hip);
}

}  // namespace

Skeleton::Skeleton(const FigureBody& body, const Pose& pose) {
    // Only the part above the ankle scales: with legs of half the standard and an ankle of 10, a
    // hip at 106 lands at 92 * 0.5 + 10 = 56.
    const Vec2 hip = Vec2{pose.hip.x, pose.hip.y - standardAnkle} * body.legScale() + Vec2{0, body.ankle};
    trunk = Transform::of(hip, -pose.lean);
    head = Transform::of(trunk.point(body.neck), -pose.head, {pose.look, 1});

    const Vec2 shoulder = body.shoulder;
    nearArm = arm(body, trunk.point({shoulder.x * mix(-1.F, 0.7F, pose.twist), shoulder.y}), pose.nearArm);
    farArm = arm(body, trunk.point({shoulder.x * mix(0.9F, -0.5F, pose.twist), shoulder.y}), pose.farArm);
    nearLeg = leg(body, trunk.point({-body.hipSpread, 0}), pose.nearFoot);
    farLeg = leg(body, trunk.point({body.hipSpread, 0}), pose.farFoot);
    whole = wholeBody(pose, hip);
}

const Skeleton::Limb& Skeleton::limb(Streak::Tip tip) const {
    switch (tip) {
        case Streak::Tip::NearHand: return nearArm;
        case Streak::Tip::FarHand: return farArm;
        case Streak::Tip::NearFoot: return nearLeg;
        case Streak::Tip::FarFoot: break;
    }
    return farLeg;
}

Vec2 Skeleton::striking(Streak::Tip tip) const {
    const bool isHand = tip == Streak::Tip::NearHand || tip == Streak::Tip::FarHand;
    // Given in the axes of the hand or foot: 14 pixels beyond the wrist, or a little ahead of the
    // ankle and below it. `whole` is not applied yet.
    return limb(tip).tip.point(isHand ? Vec2{0, -14} : Vec2{8, -4});
}

}  // namespace engine
