/*
 * Draws a body in its current pose and tells where its striking limb is. showPose() and
 * crossFade() only store what to show; currentPose() blends it on demand, works in the gait and
 * mixes in the pose that is fading out. draw() and strikingPoint() both go through it and
 * stance(), so they agree. crossFade() has to come before the showPose() of a new clip, because it
 * keeps what is on show at that moment.
 */
#include "engine/figure/figure.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/figure/cut_out.h"
#include "engine/figure/pose_book.h"
#include "engine/render/painter.h"
#include "engine/render/picture_size.h"

namespace engine {
namespace {

constexpr float pixel = 1 / pixelsPerUnit;
constexpr Color farSide = Color::bytes(204, 194, 222);
/// In real seconds, so that whoever is hit has flinched while the hit-stop still holds.
constexpr float fadeTime = 0.08F;

// A depth of 0 gives white and 1 the full tint, so red at 0.5 becomes (1, 0.5, 0.5). Alpha is 1
// because draw() fades the pieces as a group.
Color paled(Color tint, float depth) {
    return {mix(1.F, tint.r, depth), mix(1.F, tint.g, depth), mix(1.F, tint.b, depth), 1};
}

}  // namespace

void Figure::listFields(Fields& fields) {
    fields("body", body)("pose", pose)("shadow", shadow)("tintDepth", tintDepth);
    Drawable::listFields(fields);
    fields("flipX", flipX)("additive", additive);
}

void Figure::draw(Painter& painter) const {
    if (!body) return;
    const FigureBody& parts = loadedBody();
    const CutOut cutOut(parts, currentPose(), static_cast<float>(world().clock().time()));
    const Transform standing = stance();

    const auto paint = [&](const CutOut::Placed& placed, Color tint) {
        Transform place = placed.place;
        // Only the origin is a length in pixels; the axes are ratios and stay as they are.
        place.origin = place.origin * pixel;
        painter.piece(parts.sheet, placed.piece->area, placed.piece->pivot, standing * place, {tint, additive});
    };
    // The shadow is painted outside the faded group, so it carries the alpha in its own tint.
    if (shadow && parts.shadow.exists()) paint(cutOut.shadow(), white.withAlpha(color.a));
    painter.faded(color.a, [&] {
        const Color solid = paled(color, tintDepth);
        for (const CutOut::Placed& placed : cutOut.pieces()) paint(placed, placed.isFar ? solid * farSide : solid);
    });
}

Rect Figure::localBounds() const {
    if (!body) return {};
    const FigureBody& parts = loadedBody();
    const float halfWidth = parts.shadow.area.size().x / 2;
    const float height =
        parts.ankle + parts.shin.length + parts.thigh.length + parts.neck.y + parts.heads[0].area.size().y;
    return {Vec2{-halfWidth, 0} * pixel, Vec2{halfWidth, height} * pixel};
}

void Figure::showPose(Name from, Name to, float share) {
    from_ = from;
    to_ = to;
    share_ = share;
    posedSinceShown_ = true;
}

void Figure::crossFade() {
    if (!posedSinceShown_) return;
    // In the middle of a fade this keeps the half-blended pose, so the next fade starts from what
    // was seen.
    fadingOut_ = currentPose();
    // This frame counts, so a press shows at once.
    fadeEnds_ = world().clock().realTime() - world().clock().realFrameTime() + fadeTime;
}

void Figure::onSwitchedOff() {
    // An enemy that is brought back must not rise out of the pose it died in.
    posedSinceShown_ = false;
}

Pose Figure::currentPose() const {
    Pose keyed = from_.empty() ? poseCalled(pose) : blend(poseCalled(from_), poseCalled(to_), share_);
    keyed.face = face.value_or(keyed.face);
    const Pose shown = withStepsTaken(keyed, body ? loadedBody().strideScale() : 1);
    // At 60 frames a second the first frame has 0.79 of the fade left, so the new pose already
    // weighs 1 - 0.63 = 0.37.
    const auto fadeLeft = static_cast<float>(fadeEnds_ - world().clock().realTime()) / fadeTime;
    return fadeLeft > 0 ? blend(fadingOut_, shown, 1 - fadeLeft * fadeLeft) : shown;
}

Vec2 Figure::strikingPoint(float towards) const {
    if (!body) return drawnTransform().origin;
    const Pose shown = currentPose();
    const Skeleton bones(loadedBody(), shown);
    const Transform standing = stance();
    const auto drawn = [&](Streak::Tip tip) { return standing.point(bones.whole.point(bones.striking(tip)) * pixel); };
    if (shown.streak.size > 0) return drawn(shown.streak.tip);
    constexpr std::array tips{Streak::Tip::NearHand, Streak::Tip::FarHand, Streak::Tip::NearFoot, Streak::Tip::FarFoot};
    // Measured where the limb is drawn, so a mirrored figure needs no case of its own. On a tie
    // the first of `tips` wins.
    const auto reach = [&](Streak::Tip tip) { return drawn(tip).x * towards; };
    return drawn(*std::ranges::max_element(tips, {}, reach));
}

Transform Figure::stance() const {
    Transform standing = drawnTransform();
    standing.origin.y += depth;
    // Poses face right, so a sheet drawn facing left is mirrored. This needs a body, which callers
    // check for first.
    if (loadedBody().faces == FigureBody::Side::Left) standing.xAxis = -standing.xAxis;
    return standing;
}

const FigureBody& Figure::loadedBody() const { return world().assets().get<FigureBody>(body); }

const PoseBook& Figure::poses() const { return world().assets().get<PoseBook>(PoseBook::folder); }

bool Figure::hasPose(Name name) const { return poses().find(name) != nullptr; }

// An unknown name is logged and gives a default Pose, so there is still something to draw.
Pose Figure::poseCalled(Name name) const {
    if (const Pose* found = poses().find(name)) return *found;
    world().log().warn(join("unknown pose \"", name, "\", expected one of those in ", PoseBook::folder));
    return {};
}

}  // namespace engine
