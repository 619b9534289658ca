/*
 * Holds the vector operations that need branches or several steps: angles, limited movement,
 * smoothing and projection. They work on copies and keep no state; SmoothDamp carries its velocity
 * in the caller's variable between calls.
 */
#include <algorithm>
#include <numbers>
#include "engine/core/Vector3.hpp"

#include "engine/core/MathFunctions.hpp"

namespace furrow {

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of |cross| and dot stays accurate near 0 and 180, unlike acos of the dot.
    const float s = Cross(from, to).magnitude();
    const float c = Dot(from, to);
    // Answers 0 for a zero vector; atan2 would give 180 degrees if the dot came out as negative
    // zero.
    if (s == 0.0f && c == 0.0f) return 0.0f;
    return std::atan2(s, c) * (180.0f / std::numbers::pi_v<float>);
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float dist = delta.magnitude();
    // The zero test prevents a division by zero below. A negative step skips the snap and moves
    // away from the target.
    if (dist == 0.0f || (maxDistanceDelta >= 0.0f && dist <= maxDistanceDelta)) return target;
    return current + delta * (maxDistanceDelta / dist);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float frameDelta) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * frameDelta;
    // Cheap approximation of exp(-x) that is accurate for the step sizes games use.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Limits the speed by chasing a nearer point when the gap exceeds maxSpeed * smoothTime;
    // originalTarget keeps the real goal.
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * frameDelta;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // A positive dot means the step went past the real goal, so it lands there and stops.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    // Too short a normal gives zero, so ProjectOnPlane then returns v unchanged.
    if (sqr < 1e-15f) return zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// Expects a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

}  // namespace furrow
