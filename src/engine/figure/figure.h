#pragma once

#include <optional>

#include "engine/animation/posable.h"
#include "engine/figure/pose.h"
#include "engine/render/sprite.h"

namespace engine {

struct FigureBody;
struct PoseBook;

/// A cut-out figure standing at its object. To the game it is one sprite; clips pose it through their `pose` track.
/// A pose is only worked out when it is drawn. Its `depth` also moves its feet, so that a crowd need not share one
/// line.
class Figure : public Sprite, public Posable {
public:
    BodyAsset body;
    Name pose = "stand";  ///< Held until a clip gives another.
    bool shadow = true;
    float tintDepth = 1;             ///< Below 1 a tint is paler, so that a flash of red leaves the drawing readable.
    std::optional<Expression> face;  ///< Worn instead of the pose's own, so that a figure can talk in any pose.

    void listFields(Fields& fields) override;
    void onSwitchedOff() override;
    void draw(Painter& painter) const override;
    /// The room that it takes up standing, so that what is in sight does not depend on the pose.
    Rect localBounds() const override;

    void showPose(Name from, Name to, float share) override;
    void crossFade() override;
    bool hasPose(Name name) const override;
    /// As it would be drawn now.
    Pose currentPose() const;
    /// Where the hand or foot that strikes is drawn now, in world units: the one that the pose's speed lines name, or
    /// else the one that reaches furthest along x the way that `towards` (1 or -1) points.
    Vec2 strikingPoint(float towards) const;

private:
    const FigureBody& loadedBody() const;
    /// From the pixels of a pose to the world.
    Transform stance() const;
    const PoseBook& poses() const;
    Pose poseCalled(Name name) const;

    Name from_;
    Name to_;
    float share_ = 0;
    bool posedSinceShown_ = false;
    Pose fadingOut_;
    double fadeEnds_ = 0;
};

}  // namespace engine
