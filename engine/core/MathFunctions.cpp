/*
 * Scalar easing, rounding and angle functions without state of their own; SmoothDamp keeps its
 * velocity in the caller's variable between calls. The angle versions reduce to the plain ones by
 * first taking the shortest turn from DeltaAngle.
 */
#include "engine/core/MathFunctions.hpp"

#include <algorithm>
#include <cmath>

namespace furrow::math {
namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t wrapped into [0, length].
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
}  // namespace

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
    // Avoids dividing by zero.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target - current >= 0.0f ? maxDelta : -maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Cheap approximation of exp(-x) that is accurate for the step sizes games use.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    // The spring aims at a nearer point when the distance exceeds maxChange; the real target is
    // kept for the check at the end.
    target = current - change;

    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // True once the output has passed the target, so it lands there and stops.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

float RoundHalfEven(float v) {
    const float lower = std::floor(v);
    const float frac = v - lower;  // exact for floats
    if (frac < 0.5f) return lower;
    if (frac > 0.5f) return lower + 1.0f;
    // 2.5 gives 2 and 3.5 gives 4; -2.5 has floor -3, which is odd, so it gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given; otherwise the result may leave 0 to 360: from 350 towards 30 by 20
    // gives 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace furrow::math
