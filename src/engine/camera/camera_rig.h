#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider.h"

namespace engine {

/// Several objects that one rig keeps in view. Removed members drop out.
class TargetGroup final : public Component {
public:
    struct Member {
        ObjectRef target;
        float weight = 1;  ///< A member without weight is not framed.
        float radius = 0;  ///< The room that it wants to its left and right.

        void listFields(Fields& fields) { fields("target", target)("weight", weight)("radius", radius); }
    };

    std::vector<Member> members;

    /// An empty reference adds nothing.
    void add(ObjectRef target, float weight, float radius);
    bool isEmpty() const;
    /// What has to be in view: across, the members and their room; upwards, their feet.
    std::optional<Rect> extent() const;

    void listFields(Fields& fields) override { fields("members", members); }
};

/// Where a camera looks and how much it shows.
struct Shot {
    static constexpr float aspect = 16.F / 9;

    Vec2 centre;
    float size = 5;  ///< Half the height.

    constexpr Rect rect() const { return Rect::around(centre, Vec2{aspect, 1} * (2 * size)); }
};

/// A way of filming the street. The camera takes the first running rig that has a target. It tracks sideways, rests on
/// the confiner's bottom and never shows more than the confiner holds.
class CameraRig final : public Component {
public:
    ObjectRef follow;   ///< If it has a `TargetGroup`, the group is framed.
    ObjectRef lookAt;   ///< Stands in for a missing `follow`.
    float size = 5;     ///< The lens when following one object: half the height of the view.
    float minSize = 5;  ///< The least and the greatest lens when framing a group.
    float maxSize = 6.2F;
    Ref<Collider> confiner;  ///< It may be hidden or off.
    float damping = 1;       ///< The higher, the slower the glide into a new confiner.
    /// Noise. At a frequency gain of 1 the camera barely breathes; from 2 upwards it shakes.
    float amplitudeGain = 1;
    float frequencyGain = 1;

    void setNoise(float amplitude, float frequency) {
        amplitudeGain = amplitude;
        frequencyGain = frequency;
    }

    /// Moves on by a frame; gives nothing without a target.
    std::optional<Shot> film(float seconds);
    /// Makes the next shot jump to its target.
    void cut() { shot_.reset(); }
    /// The last shot with its noise.
    Shot shaken() const;

    void listFields(Fields& fields) override;
    void onSwitchedOn() override { cut(); }

private:
    Shot confined(Shot shot, const Rect& subject) const;
    Shot glided(Shot shot, float seconds);

    std::optional<Shot> shot_;
    Shot tracked_;  ///< Trails the subject, whatever the confiner says.
    Ref<Collider> lastConfiner_;
    Shot glideStart_;
    float glideShare_ = 1;
    double noisePhase_ = 0;
};

}  // namespace engine
