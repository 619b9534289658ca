#pragma once
// Conversions between engine math and Bullet's. Both use the same quaternion algebra and axes,
// so values pass through unchanged.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.hpp"

namespace furrow {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace furrow
