/*
 * Trails a target in OnLateFrame by easing the camera's heading and height from its present pose
 * and then looking at the target. No other state is kept, so a camera moved by other code eases on
 * from there.
 */
#include "kit/vehicle/SmoothFollow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

void SmoothFollow::Register(Registry& r) {
    r.Type<SmoothFollow>("SmoothFollow")
        .Field("target", &SmoothFollow::target)
        .Field("distance", &SmoothFollow::distance)
        .Field("height", &SmoothFollow::height)
        .Field("heightDamping", &SmoothFollow::heightDamping)
        .Field("rotationDamping", &SmoothFollow::rotationDamping)
        .Method("SetEnabled", &Component::SetEnabled);
}

void SmoothFollow::OnLateFrame() {
    SceneObject* g = target.get();
    if (g == nullptr) return;
    const Transform* t = g->transform();
    Transform* self = transform();
    const float dt = Time::Delta();
    Vector3 tp, cur;
    Quaternion tr, rot;
    t->GetPositionAndRotation(tp, tr);
    self->GetPositionAndRotation(cur, rot);
    const float yaw = math::LerpAngle(rot.eulerY(), tr.eulerY(), rotationDamping * dt);
    // With damping 2 and a frame of 0.02 s, 4% of the remaining height gap closes.
    const float y = math::Lerp(cur.y, tp.y + height, heightDamping * dt);
    // Only the yaw turns the offset, so the target's pitch and roll do not swing the camera
    // around.
    Vector3 p = tp - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    p.y = y;
    self->SetPositionAndLookAt(p, tp);
}

}  // namespace furrow
