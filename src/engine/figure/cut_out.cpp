/*
 * Lays a posed body's pieces out from back to front and works out its shadow. The constructor does
 * the work: the order of its calls is the order of painting, and what add() stores in `pieces_`
 * covers what was stored before it. Places come from the skeleton's bones, moved last by its
 * `whole`. The results point into the FigureBody, which has to outlive them.
 */
#include "engine/figure/cut_out.h"

namespace engine {
namespace {

using Bone = FigureBody::Extra::Bone;
using Depth = FigureBody::Extra::Depth;
using Motion = FigureBody::Extra::Motion;

/// How far a loose thing turns against its bone: it hangs from an upright figure, but lies along a fallen one.
float swing(const Transform& bone, float wind, float time) {
    // The axes of a mirrored bone, such as a head that looks back, have a negative cross product.
    // The turn is negated there, so that it still goes the same way on screen.
    const float handedness = bone.xAxis.x * bone.yAxis.y < bone.xAxis.y * bone.yAxis.x ? -1 : 1;
    const float tilt = std::atan2(-bone.yAxis.x, bone.yAxis.y) / radians(1);
    // A tilt of 20 degrees meets the cap of 0.7 and is turned back by 14; at 60 the share is a
    // third, which gives 20; from 90 on nothing is turned back.
    const float hanging = -tilt * std::clamp(1 - std::abs(tilt) / 90, 0.F, 0.7F);
    const float flutter = std::sin(time * 2.6F) * 2 + std::sin(time * 19) * wind * 0.06F;
    return (hanging - wind * 0.42F + flutter) * handedness;
}

}  // namespace

CutOut::CutOut(const FigureBody& body, const Pose& pose, float time)
    : body_(body), pose_(pose), skeleton_(body, pose), time_(time) {
    addStreak();
    for (const Extra& extra : body.extras) {
        if (extra.depth == Depth::Behind) addExtra(extra);
    }
    add(body.upperArm.jointInk, skeleton_.farArm.upper);
    addArm(skeleton_.farArm, pose.farArm.hand, Bone::FarHand);
    addLegs();
    // The near shoulder's ink goes in before the chest, which covers it, while the arm itself
    // comes after the head.
    add(body.upperArm.jointInk, skeleton_.nearArm.upper);
    addOnBone(body.chest, Bone::Chest);
    addOnBone(body.heads[static_cast<std::size_t>(pose.face)], Bone::Head);
    addArm(skeleton_.nearArm, pose.nearArm.hand, Bone::NearHand);
    castShadow();
}

void CutOut::add(const Piece& piece, const Transform& bone, bool isFar) {
    // A piece that the body lacks is skipped, so callers need not ask. Once the array is full,
    // further pieces are dropped silently.
    if (piece.exists() && count_ < pieces_.size()) pieces_[count_++] = {&piece, skeleton_.whole * bone, isFar};
}

void CutOut::addExtra(const Extra& extra) {
    if (extra.motion == Motion::Held && !pose_.holding) return;
    Transform bone = placeOf(extra.bone);
    if (extra.bone == Bone::Chest && extra.depth == Depth::Behind) {
        // A pack or a cape is flattened under whoever lies on it.
        bone.xAxis = bone.xAxis * (1 - 0.5F * std::pow(std::max(0.F, -bone.yAxis.x), 8.F));
    }
    const float turn = extra.motion == Motion::Loose ? swing(bone, pose_.wind, time_) : 0;
    Vec2 scale{1, 1};
    if (extra.motion == Motion::Flame) scale.y = (pose_.face == Expression::Out ? 0 : 1 + std::sin(time_ * 47) * 0.18F);
    if (extra.motion == Motion::Rotor) scale.x = 0.7F + std::sin(time_ * 53) * 0.3F;
    add(extra.piece, bone * Transform::of(extra.at, turn, scale));
}

void CutOut::addExtras(Bone bone, Depth depth) {
    for (const Extra& extra : body_.extras) {
        if (extra.bone == bone && extra.depth == depth) addExtra(extra);
    }
}

void CutOut::addOnBone(const Piece& piece, Bone bone) {
    addExtras(bone, Depth::Under);
    add(piece, placeOf(bone), bone == Bone::FarHand);
    addExtras(bone, Depth::Over);
}

void CutOut::addArm(const Skeleton::Limb& arm, HandShape hand, Bone handBone) {
    const bool isFar = handBone == Bone::FarHand;
    add(body_.forearm.jointInk, arm.lower);
    add(body_.upperArm.fill, arm.upper, isFar);
    add(body_.forearm.fill, arm.lower, isFar);
    addOnBone(body_.hands[static_cast<std::size_t>(hand)], handBone);
}

void CutOut::addLegs() {
    const auto addLeg = [this](const Skeleton::Limb& leg, bool isFar) {
        add(body_.shin.jointInk, leg.lower);
        add(body_.foot, leg.tip, isFar);
        add(body_.thigh.fill, leg.upper, isFar);
        add(body_.shin.fill, leg.lower, isFar);
    };
    addExtras(Bone::Hips, Depth::Under);
    add(body_.hips.jointInk, skeleton_.trunk);
    // The ink of both thighs has to lie under the fill of the hips, so it cannot wait for
    // addLeg().
    add(body_.thigh.jointInk, skeleton_.farLeg.upper);
    add(body_.thigh.jointInk, skeleton_.nearLeg.upper);
    add(body_.hips.fill, skeleton_.trunk, true);
    addLeg(skeleton_.farLeg, true);
    addLeg(skeleton_.nearLeg, false);
    addExtras(Bone::Hips, Depth::Over);
}

void CutOut::addStreak() {
    const Streak& streak = pose_.streak;
    const bool isHand = streak.tip == Streak::Tip::NearHand || streak.tip == Streak::Tip::FarHand;
    // In a blend from size 0 to 1 the streak appears at a share of 0.35. The fist stands in for a
    // hand of any shape here.
    if (streak.size < 0.35F || !(isHand ? body_.hands[0] : body_.foot).exists()) return;
    add(body_.streak, Transform::of(skeleton_.striking(streak.tip), streak.angle, {streak.size, 1}));
}

void CutOut::castShadow() {
    // It follows the hips, shrinks as the figure rises and lengthens as it lies down.
    const float size = std::clamp(1 - pose_.lift / 300, 0.3F, 1.F);
    // Upright gives 0 and level 1, which doubles the width. The fourth power plays down a mere
    // lean: 30 degrees give 0.06.
    const float fallen = std::pow(std::abs(skeleton_.trunk.yAxis.x), 4.F);
    const float middle = skeleton_.whole.point(skeleton_.trunk.point(body_.neck * 0.2F)).x;
    // Only x follows the figure; y stays 0, so a leap leaves the shadow on the ground.
    shadow_ = {&body_.shadow, Transform::of({middle, 0}, 0, {size * (1 + fallen), size})};
}

const Transform& CutOut::placeOf(Bone bone) const {
    switch (bone) {
        case Bone::Head: return skeleton_.head;
        case Bone::NearHand: return skeleton_.nearArm.tip;
        case Bone::FarHand: return skeleton_.farArm.tip;
        case Bone::Chest:
        case Bone::Hips: break;
    }
    return skeleton_.trunk;
}

}  // namespace engine
