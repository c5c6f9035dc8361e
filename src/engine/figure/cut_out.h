#pragma once

#include <span>

#include "engine/figure/skeleton.h"

namespace engine {

/// A body's pieces laid out in a pose, from the back to the front.
class CutOut {
public:
    struct Placed {
        const Piece* piece = nullptr;
        Transform place;  ///< From the piece's pivot to where the figure stands, in pixels with y up.
        bool isFar = false;
    };

    /// `time` keeps hair and flames moving.
    CutOut(const FigureBody& body, const Pose& pose, float time);

    std::span<const Placed> pieces() const { return {pieces_.data(), count_}; }
    const Placed& shadow() const { return shadow_; }

private:
    using Extra = FigureBody::Extra;

    void add(const Piece& piece, const Transform& bone, bool isFar = false);
    void addExtra(const Extra& extra);
    void addExtras(Extra::Bone bone, Extra::Depth depth);
    void addOnBone(const Piece& piece, Extra::Bone bone);
    void addArm(const Skeleton::Limb& arm, HandShape hand, Extra::Bone handBone);
    void addLegs();
    void addStreak();
    void castShadow();
    const Transform& placeOf(Extra::Bone bone) const;

    const FigureBody& body_;
    Pose pose_;
    Skeleton skeleton_;
    float time_;
    std::array<Placed, 40> pieces_;
    std::size_t count_ = 0;
    Placed shadow_;
};

}  // namespace engine
