#pragma once

// Umbrella header for the engine's math types plus glm conversions for engine internals.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/Color.hpp"
#include "engine/core/MathFunctions.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace furrow {

inline glm::vec2 ToGlm(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromGlm(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec4 ToGlm(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color FromGlm(glm::vec4 c) { return {c.r, c.g, c.b, c.a}; }
// Field-wise so the result does not depend on glm's constructor argument order.
inline glm::quat ToGlm(Quaternion q) {
    glm::quat g;
    g.x = q.x;
    g.y = q.y;
    g.z = q.z;
    g.w = q.w;
    return g;
}
inline Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace furrow
