/*
 * Blends two poses and turns a gait into a posed step. Numbers are mixed, while what has no useful
 * middle switches over early in the blend. withStepsTaken() uses the gait up: it moves both feet
 * through step(), swings the rest of the body along and clears the gait, so that a second call
 * adds nothing.
 */
#include "engine/figure/pose.h"

namespace engine {
namespace {

/// Faces and hands cannot blend. They change early, so that a shout comes with its blow and not after it.
template <class T>
T swapEarly(T from, T to, float share) {
    return share < 0.4F ? from : to;
}

ArmPose blend(const ArmPose& from, const ArmPose& to, float share) {
    return {mix(from.angle, to.angle, share), mix(from.reach, to.reach, share), mix(from.bend, to.bend, share),
            mix(from.wrist, to.wrist, share), swapEarly(from.hand, to.hand, share)};
}

FootPose blend(const FootPose& from, const FootPose& to, float share) {
    return {mix(from.at, to.at, share), mix(from.tilt, to.tilt, share)};
}

Gait blend(const Gait& from, const Gait& to, float share) {
    return {mix(from.phase, to.phase, share),     mix(from.stride, to.stride, share),
            mix(from.contact, to.contact, share), mix(from.stepHeight, to.stepHeight, share),
            mix(from.bob, to.bob, share),         mix(from.armSwing, to.armSwing, share),
            mix(from.sway, to.sway, share)};
}

Streak blend(const Streak& from, const Streak& to, float share) {
    // Tip and angle come whole from the larger streak, so one that shrinks to 0 keeps pointing its
    // own way.
    Streak streak = from.size > to.size ? from : to;
    streak.size = mix(from.size, to.size, share);
    return streak;
}

/// The heel strikes, the foot rolls back at an even speed, pushes off from its toes and swings forward again.
void step(FootPose& foot, const Gait& gait, float phase) {
    constexpr float heelStrike = 18;
    constexpr float pushOff = -38;
    phase -= std::floor(phase);
    if (phase < gait.contact) {
        const float rolled = phase / gait.contact;
        foot.at.x += gait.stride * (0.5F - rolled);
        // The heel's 18 degrees are gone after a fifth of the contact. From 0.6 on the toes dip,
        // by 19 degrees at 0.8 and 38 at the end, where the swing takes over.
        foot.tilt += heelStrike * std::max(0.F, 1 - rolled * 5) + pushOff * std::max(0.F, rolled - 0.6F) / 0.4F;
        return;
    }
    const float swung = (phase - gait.contact) / (1 - gait.contact);
    const float arc = std::sin(pi * swung);
    // A high step kicks its heel up behind before the knee drives forward.
    const float heelKick = std::sin(2 * pi * swung) * gait.stepHeight;
    // Eases from half a stride behind to half a stride ahead, which meets the ground phase at both
    // ends.
    foot.at.x += gait.stride * (swung * swung * (3 - 2 * swung) - 0.5F) - heelKick * 0.5F;
    foot.at.y += gait.stepHeight * arc;
    foot.tilt += mix(pushOff, heelStrike, swung) - std::max(0.F, heelKick);
}

}  // namespace

// The look switches because a mix of 1 and -1 would squeeze the head to no width halfway. A field
// of Pose that is not listed here comes out of a blend with its default.
Pose blend(const Pose& from, const Pose& to, float share) {
    return {
        .hip = mix(from.hip, to.hip, share),
        .lean = mix(from.lean, to.lean, share),
        .head = mix(from.head, to.head, share),
        .look = swapEarly(from.look, to.look, share),
        .twist = mix(from.twist, to.twist, share),
        .face = swapEarly(from.face, to.face, share),
        .nearArm = blend(from.nearArm, to.nearArm, share),
        .farArm = blend(from.farArm, to.farArm, share),
        .nearFoot = blend(from.nearFoot, to.nearFoot, share),
        .farFoot = blend(from.farFoot, to.farFoot, share),
        .gait = blend(from.gait, to.gait, share),
        .streak = blend(from.streak, to.streak, share),
        .lift = mix(from.lift, to.lift, share),
        .turn = mix(from.turn, to.turn, share),
        .squash = mix(from.squash, to.squash, share),
        .facing = mix(from.facing, to.facing, share),
        .wind = mix(from.wind, to.wind, share),
        .holding = swapEarly(from.holding, to.holding, share),
    };
}

Pose withStepsTaken(Pose pose, float strideScale) {
    // Without a stride the bob, swing and sway are not applied either.
    if (pose.gait.stride == 0) return pose;
    Gait gait = pose.gait;
    pose.gait = {};
    gait.stride *= strideScale;
    // step() divides by the contact and by what it leaves of the cycle, so neither may be 0.
    gait.contact = std::clamp(gait.contact, 0.1F, 0.9F);
    step(pose.nearFoot, gait, gait.phase);
    step(pose.farFoot, gait, gait.phase + 0.5F);

    const float cycle = 2 * pi * gait.phase;
    // Peaks when a foot is halfway through its contact: for a contact of 0.5, at phases 0.25 and
    // 0.75.
    const float overTheFoot = std::cos(2 * cycle - 2 * pi * gait.contact);
    const float nearLegAhead = std::cos(cycle);
    pose.hip.y += gait.bob * overTheFoot;
    pose.wind += std::abs(gait.bob) * 2 * std::sin(2 * cycle);
    // An arm at -90 hangs, and less than that is backwards, so the near arm goes back while the
    // near leg is ahead.
    pose.nearArm.angle -= gait.armSwing * nearLegAhead;
    pose.farArm.angle += gait.armSwing * nearLegAhead;
    pose.twist += gait.armSwing / 240 * (1 - nearLegAhead);
    pose.lean += gait.sway * std::sin(cycle);
    pose.head += gait.sway * std::sin(cycle - 1);
    return pose;
}

}  // namespace engine
