/*
 * A pair of floats passed by value, with arithmetic that works on each component separately.
 * Operators return new values and only the compound assignments change their operand. Lengths all
 * derive from sqrMagnitude, so Distance and normalized share its range and rounding.
 */
#pragma once

#include <cmath>

namespace furrow {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Enough for comparing lengths, since it saves the square root: (3, 4) gives 25, where
    // magnitude gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Lengths up to 1e-5 give the zero vector instead of dividing by almost nothing, so the result
    // is not always of unit length. (3, 4) becomes (0.6, 0.8).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }

    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Compares exactly, without tolerance, so results that differ only by rounding are unequal.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

}  // namespace furrow
