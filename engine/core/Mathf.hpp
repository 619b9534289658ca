#pragma once

#include <cmath>
#include <limits>

namespace furrow {

// Scalar helpers with the semantics game scripts expect (clamped lerps, angle wrapping,
// banker's rounding). Everything is float; degrees unless a name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float (denormal), as scripts expect; use Approximately for tolerance checks.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Clamped to [0,1]; 0 when the range is empty.
    static float InverseLerp(float a, float b, float v);
    static float SmoothStep(float from, float to, float t);

    static float MoveTowards(float current, float target, float maxDelta);
    // Critically damped spring towards target; never overshoots; change per call limited by maxSpeed.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }

    // Relative tolerance of 1e-6 with a tiny absolute floor.
    static bool Approximately(float a, float b);

    static float Abs(float v) { return std::fabs(v); }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // 1 for zero and positives, -1 otherwise.
    static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log10(float v) { return std::log10(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Halves round to the nearest even integer, independent of the FPU rounding mode.
    static float Round(float v);
    static int FloorToInt(float v) { return static_cast<int>(Floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(Ceil(v)); }
    static int RoundToInt(float v) { return static_cast<int>(Round(v)); }

    // Wraps t into [0, length].
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
};

}  // namespace furrow
