#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float pi = 3.14159265F;

constexpr float radians(float degrees) { return degrees * (pi / 180); }

/// A point or a direction in the play plane: x along the street, y up the screen.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    /// Positions within 0.00001 of each other are the same place.
    constexpr bool operator==(Vec2 other) const { return (*this - other).squaredLength() < 1e-10F; }

    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }

    /// The same direction with length 1; no direction stays zero.
    Vec2 unit() const { return *this == Vec2{} ? Vec2{} : *this / length(); }

    /// Turned anticlockwise.
    Vec2 rotated(float degrees) const {
        if (degrees == 0) return *this;
        const float sine = std::sin(radians(degrees));
        const float cosine = std::cos(radians(degrees));
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

template <class T>
constexpr T mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// One step of at most `step` that lands exactly on the target and never passes it.
inline Vec2 moveTowards(Vec2 from, Vec2 target, float step) {
    const float gap = distance(from, target);
    return gap == 0 || gap <= step ? target : from + (target - from) * (step / gap);
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Carries points from one space into another: scale, turn and move in one.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = Vec2{1, 0}.rotated(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + direction(p); }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), point(inner.origin)};
    }

    /// The point that `point` carries to `p`; zero where a scale of 0 has flattened the space.
    constexpr Vec2 localPoint(Vec2 p) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const Vec2 d = p - origin;
        return area == 0 ? Vec2{} : Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / area;
    }

    /// The upright rectangle that holds the carried one.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around(point(rect.centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                   std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }
};

/// Channels run from 0 to 1. The default, white, leaves a picture as it is.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color bytes(float r, float g, float b, float a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{};
inline constexpr Color red{1, 0, 0, 1};

}  // namespace engine
