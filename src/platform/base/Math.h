#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace lake {

/// A point or a direction. In the world one unit is one screen pixel, the origin is the centre and y points up.
using Vec2 = glm::vec2;

/// Straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An upright rectangle.
struct Rect {
    Vec2 min{}, max{};

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Widths of the four sides of a frame.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// An affine map from one space to another: where its unit axes and its origin end up.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

    static Transform From(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// The smallest upright rectangle round the mapped one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse: everything then goes to the origin.
    [[nodiscard]] Transform Inverse() const;
    [[nodiscard]] bool IsFlat() const;
    Transform operator*(const Transform& inner) const;
};

/// Not clamped, so that an overshooting ease overshoots.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Positive when `b` turns counter-clockwise from `a`; twice the area of the triangle that they span.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);
/// Positive angles turn +x toward +y.
Vec2 Rotated(Vec2 v, float degrees);
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
/// Brings an angle into [0, 360).
float WrapAngle(float degrees);

}  // namespace lake
