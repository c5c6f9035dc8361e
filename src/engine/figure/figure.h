#pragma once

#include "engine/figure/pose.h"
#include "engine/render/sprite.h"

namespace engine {

struct FigureBody;

/// A cut-out figure standing at its object. To the game it is one sprite; clips pose it through their `pose` track.
/// A pose is only worked out when it is drawn.
class Figure : public Sprite {
public:
    BodyAsset body;
    Name pose = "stand";  ///< Held until a clip gives another.
    bool shadow = true;

    void listFields(Fields& fields) override;
    void onSwitchedOff() override;
    void draw(Painter& painter) const override;
    /// The room that it takes up standing, so that what is in sight does not depend on the pose.
    Rect localBounds() const override;

    /// Stands `share` of the way between two poses.
    void showPose(Name from, Name to, float share);
    /// Call it as a clip begins: the figure then eases out of its present pose instead of jumping.
    void crossFade();
    /// As it would be drawn now.
    Pose currentPose() const;

private:
    const FigureBody& loadedBody() const;
    Pose poseCalled(Name name) const;

    Name from_;
    Name to_;
    float share_ = 0;
    bool posedSinceShown_ = false;
    Pose fadingOut_;
    double fadeEnds_ = 0;
};

}  // namespace engine
