/*
 * Builds, combines and inverts affine maps of the plane, with the angle and range helpers they
 * rest on.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lake {

namespace {

float Determinant(const Transform& t) {
    return Cross(t.xAxis, t.yAxis);
}

}  // namespace

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Rotated({1, 0}, degrees);
    // The y axis is the x axis turned a quarter counter-clockwise, so the sine and cosine are
    // worked out once.
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Taking the axes' absolute values adds up their furthest reach: a 2 by 2 square turned by 45
    // degrees gets half sizes of about 1.41.
    const Vec2 half = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) * 0.5f;
    return {center - half, center + half};
}

bool Transform::IsFlat() const {
    return std::abs(Determinant(*this)) < 1e-12f;
}

Transform Transform::Inverse() const {
    if (IsFlat()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = Determinant(*this);
    Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // The origin is still zero here, so Apply uses the inverted axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions and skip our origin; only inner's origin goes through Apply.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : std::clamp((value - from) / (to - from), 0.f, 1.f);
}

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : v;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round up to exactly 360, and an infinite one gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

}  // namespace lake
