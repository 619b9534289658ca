#pragma once

#include <cstring>
#include <limits>
#include <type_traits>

// Scalar helpers that std and glm lack, with the semantics the game's easing expects. Everything
// is float; angles in degrees.
namespace furrow::math {

// Lerp with t clamped to [0,1].
float Lerp(float a, float b, float t);
// Clamped to [0,1]; 0 when the range is empty.
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
// Critically damped spring towards target; never overshoots; change per call limited by maxSpeed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// Relative tolerance of 1e-6 with a tiny absolute floor.
bool Approximately(float a, float b);
// Halves go to the even neighbour, whatever the FPU rounding mode.
float RoundHalfEven(float v);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Equal to the bit (0 and -0 differ, a NaN equals the same NaN): for kept results that stand only while
// every input reads exactly as it did.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace furrow::math
