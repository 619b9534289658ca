#pragma once

#include <cmath>

#include "engine/core/Vector3.hpp"

namespace furrow {

// Unit quaternion rotation. Angles in degrees; positive angles turn clockwise when looking
// along the axis (left-handed), so Euler(0, 90, 0) * forward == right.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Applies Z, then X, then Y (q = qY * qX * qZ).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    // Inverse of Euler; each component in [0, 360).
    Vector3 eulerAngles() const;
    // eulerAngles().y and .z alone: the same values without the other angles' trig.
    float eulerY() const;
    float eulerZ() const;

    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Rotation whose +Z points along forward and whose +Y is as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    static Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        if (n == 0.0f) return identity();
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees of the rotation taking a to b (0..180).
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // t clamped, result normalized
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Identity for a zero quaternion.
    Quaternion normalized() const {
        const float n = std::sqrt(Dot(*this, *this));
        if (n < 1e-12f) return identity();
        return {x / n, y / n, z / n, w / n};
    }

    // In the header: every transform composes these, many times a frame.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v' = v + w*t + u x t with t = 2 (u x v), for unit q.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace furrow
