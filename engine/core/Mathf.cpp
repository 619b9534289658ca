/*
 * Interpolation, easing, rounding and angle wrapping on plain floats, with no stored state:
 * SmoothDamp's velocity belongs to the caller and is updated by reference. The angle functions
 * build on each other: Repeat folds a difference into one turn, DeltaAngle makes it signed, and
 * LerpAngle and MoveTowardsAngle step along it.
 */
#include "engine/core/Mathf.hpp"

namespace furrow {

float Mathf::InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Cheap approximation of exp(-x) that is accurate for the step sizes games use.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what caps the speed. target then shifts to match, so the real one
    // stays in originalTarget for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float v) {
    const float lower = std::floor(v);
    const float frac = v - lower;  // exact for floats
    if (frac < 0.5f) return lower;
    if (frac > 0.5f) return lower + 1.0f;
    // An exact half goes to the even side: 2.5 gives 2, 3.5 gives 4, and -2.5 has the odd lower
    // -3, so it gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float Mathf::Repeat(float t, float length) {
    // floor wraps negative t upwards: -30 with length 360 gives 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The sum is not wrapped: 350 towards 20 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace furrow
