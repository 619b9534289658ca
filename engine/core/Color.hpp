/*
 * A constexpr colour value whose arithmetic works on all four channels, alpha included. The
 * operators do not clamp, so results can leave the nominal range; Lerp limits its t but not its
 * colours.
 */
#pragma once

namespace furrow {

// Linear RGBA, components nominally in [0,1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float rValue, float gValue, float bValue, float aValue = 1)
        : r(rValue), g(gValue), b(bValue), a(aValue) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Slightly warm yellow, as in common editor palettes.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Clamping t keeps the result between the two ends: t = 1.5 gives y. From black to white, t =
    // 0.25 gives (0.25, 0.25, 0.25, 1).
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Alpha is subtracted too, so white minus black is (1, 1, 1, 0).
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well: gray times 0.5 is (0.25, 0.25, 0.25, 0.5).
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    // Exact comparison, so colours that differ by a rounding error are unequal.
    friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

}  // namespace furrow
