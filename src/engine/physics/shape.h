#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Collider;

/// A collider as it stands in the world: a circle if it has a radius, else a box.
struct Shape {
    Vec2 centre;
    Vec2 axis{1, 0};  ///< The box's own x direction.
    Vec2 half;
    float radius = 0;
    Rect bounds;

    static Shape of(const Collider& collider);

    /// The nearest point of the shape; `point` itself if that is inside.
    Vec2 nearestTo(Vec2 point) const;
    /// Whether the gap between the two is at most `skin`.
    bool touches(const Shape& other, float skin) const;
    /// How far a circle travels along a unit direction before it touches the shape, if it does within `length`.
    std::optional<float> sweep(Vec2 from, float circleRadius, Vec2 direction, float length) const;
};

constexpr Rect grown(const Rect& rect, float margin) {
    return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
}

}  // namespace engine
