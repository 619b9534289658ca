/*
 * Three-component float vector passed and returned by value, so calls leave their arguments
 * unchanged, except for SmoothDamp, which takes its velocity by reference. Operations built from
 * plain arithmetic are constexpr, while those needing std::sqrt run through magnitude and are not.
 * Operators and named helpers work on components in world units and keep no shared state.
 */
#pragma once

#include <cassert>
#include <cmath>

namespace furrow {

// Left-handed, Y-up: +X right, +Y up, +Z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Skips the root: comparing with r * r orders lengths as comparing magnitude with r does, for
    // r of zero or more.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit length, or zero for (near-)zero vectors.
    Vector3 normalized() const {
        const float m = magnitude();
        // The threshold keeps a tiny length from blowing up rounding noise: a length of 1e-6 gives
        // zero. A NaN length fails the comparison and gives zero too.
        return m > 1e-5f ? *this / m : zero();
    }

    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        // With asserts compiled out, an index other than 0 or 1 reaches z. The reference lets
        // loops write components, as in e[k] = value.
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping a and b negates the result. Cross(right(), up()) works out as (0,
    // 0, 1), which is forward(); parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Unsigned angle in degrees, 0..180; 0 if either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0,1]
    // A t outside 0..1 extrapolates: from x = 2 to x = 6, t = 1.5 gives 8.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Steps at most maxDistanceDelta towards target, landing exactly on it rather than overshooting.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Critically damped spring; never overshoots target; change per call limited by maxSpeed.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float frameDelta);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Picks per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0). If either component is NaN, b's is taken.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    // The operand is a copy, so v -= v reads unchanged values while x, y and z are being written.
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator+(Vector3 a) { return a; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    // A zero divisor isn't checked and gives infinities or NaN, which is why normalized tests the
    // length first.
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    // Exact comparison without tolerance: 0 equals -0, and a vector holding NaN differs from
    // itself.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

}  // namespace furrow
