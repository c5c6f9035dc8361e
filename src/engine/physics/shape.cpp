/*
 * Turns a collider into a circle or a turned box in world space, and measures from it. Touching
 * circles and sweeps both rest on nearestTo. Two boxes are compared by their bounds if both are
 * upright, and otherwise by Box2D's distance between their corners.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>

#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr float closeEnough = 1e-4F;
constexpr int mostSweepSteps = 32;

constexpr Vec2 leftOf(Vec2 axis) { return {-axis.y, axis.x}; }

std::array<b2Vec2, 4> corners(const Shape& box) {
    const auto corner = [&](float x, float y) {
        const Vec2 point = box.centre + box.axis * (x * box.half.x) + leftOf(box.axis) * (y * box.half.y);
        return b2Vec2(point.x, point.y);
    };
    return {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
}

float gapBetweenBoxes(const Shape& a, const Shape& b) {
    const std::array cornersA = corners(a);
    const std::array cornersB = corners(b);
    b2DistanceInput input{};
    input.proxyA.Set(cornersA.data(), 4, 0);
    input.proxyB.Set(cornersB.data(), 4, 0);
    // The corners are already in world space, so neither box needs a transform.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Its count of 0 tells b2Distance to start without an earlier result.
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace

Shape Shape::of(const Collider& collider) {
    const Transform space = collider.object().transform();
    const Vec2 stretch{space.xAxis.length(), space.yAxis.length()};
    Shape shape;
    shape.centre = space.point(collider.offset);
    if (collider.radius > 0) {
        // A circle stays a circle under uneven scale and takes the larger stretch: radius 2
        // stretched by (1, 3) becomes 6.
        shape.radius = collider.radius * std::max(stretch.x, stretch.y);
        shape.bounds = grown({shape.centre, shape.centre}, shape.radius);
    } else {
        // A negative size would turn the limits in nearestTo round, and clamp needs them in order.
        const Vec2 size{std::abs(collider.size.x), std::abs(collider.size.y)};
        // An object scaled to nothing along x keeps the default axis, which avoids dividing by
        // zero.
        if (stretch.x > 0) shape.axis = space.xAxis / stretch.x;
        shape.half = size * stretch / 2;
        shape.bounds = space.bounds(Rect::around(collider.offset, size));
    }
    return shape;
}

Vec2 Shape::nearestTo(Vec2 point) const {
    const Vec2 away = point - centre;
    if (radius > 0) return moveTowards(centre, point, radius);
    // Measures along the box's own axes, where the nearest point is a plain clamp on each.
    const Vec2 up = leftOf(axis);
    return centre + axis * std::clamp(dot(away, axis), -half.x, half.x) +
           up * std::clamp(dot(away, up), -half.y, half.y);
}

bool Shape::touches(const Shape& other, float skin) const {
    if (!grown(bounds, skin).overlaps(other.bounds)) return false;
    if (radius > 0) return distance(centre, other.nearestTo(centre)) <= radius + skin;
    // Swapped so that the circle does the measuring; the call goes no deeper, as the other has a
    // radius.
    if (other.radius > 0) return other.touches(*this, skin);
    // The bounds of upright boxes are the boxes themselves, so the test above has already settled
    // it.
    const bool bothUpright = axis.y == 0 && other.axis.y == 0;
    return bothUpright || gapBetweenBoxes(*this, other) <= skin + closeEnough;
}

std::optional<float> Shape::sweep(Vec2 from, float circleRadius, Vec2 direction, float length) const {
    // The shape is convex, so the circle can always advance to the tangent at the nearest point without passing it.
    float travelled = 0;
    for (int step = 0; step < mostSweepSteps; ++step) {
        const Vec2 place = from + direction * travelled;
        const Vec2 towards = nearestTo(place) - place;
        const float gap = towards.length() - circleRadius;
        // A circle that overlaps at the start returns 0 here. Past this line `towards` has a
        // length, provided the radius is not negative, so the division is sound.
        if (gap <= closeEnough) return travelled;
        const float approach = dot(direction, towards) / towards.length();
        // Moving sideways or away from a convex shape never brings the circle nearer.
        if (approach <= closeEnough) break;
        // With a gap of 4, heading straight at a flat side travels 4; at 60 degrees off, the
        // approach is 0.5 and it travels 8.
        travelled += gap / approach;
        if (travelled > length + closeEnough) break;
    }
    // A circle that has not come close enough after the last step also counts as a miss.
    return std::nullopt;
}

}  // namespace engine
