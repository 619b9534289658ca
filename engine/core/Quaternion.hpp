#pragma once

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

    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Rotation whose +Z points along forward and whose +Y is as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees of the rotation taking a to b (0..180).
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // t clamped, result normalized
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    Quaternion normalized() const;  // identity for a zero quaternion

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace furrow
