/*
 * Places the camera relative to its target in OnLateFrame. Views 0 and 1 ease heading and height
 * and then look at the target, while view 2 takes its pose straight from it. The camera's own
 * transform is the only easing state.
 */
#include "kit/vehicle/FollowCamera.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

void FollowCamera::Register(Registry& r) {
    r.Type<FollowCamera>("FollowCamera")
        .Field("target", &FollowCamera::target)
        .Field("distance", &FollowCamera::distance)
        .Field("height", &FollowCamera::height)
        .Field("heightDamping", &FollowCamera::heightDamping)
        .Field("rotationDamping", &FollowCamera::rotationDamping)
        .Field("view", &FollowCamera::view)
        .Method("ChangeView", &FollowCamera::ChangeView);
}

void FollowCamera::ChangeView() { view = (view + 1) % kViewCount; }

void FollowCamera::OnLateFrame() {
    SceneObject* g = target.get();
    if (g == nullptr) return;
    const Transform* t = g->transform();
    Transform* self = transform();
    // Each pose read once: the same values as position(), rotation() and eulerY() one by one.
    Vector3 tp;
    Quaternion tr;
    t->GetPositionAndRotation(tp, tr);
    if (view == 2) {
        // The point is in the target's local space, so the camera pitches and rolls with it.
        self->SetPosition(t->TransformPoint({0, 1.5f, 0.3f}));
        self->SetRotation(tr);
        return;
    }
    // With the default fields, view 1 stands 3 away and 10 up, against 6 and 2.5 in view 0.
    const float d = view == 1 ? distance * 0.5f : distance;
    const float h = view == 1 ? height * 4.0f : height;
    const float dt = Time::Delta();
    Vector3 cur;
    Quaternion rot;
    self->GetPositionAndRotation(cur, rot);
    const float yaw = math::LerpAngle(rot.eulerY(), tr.eulerY(), rotationDamping * dt);
    const float y = math::Lerp(cur.y, tp.y + h, heightDamping * dt);
    Vector3 p = tp - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * d;
    // Only heading and height are eased; the horizontal distance is exactly d on each frame.
    p.y = y;
    self->SetPositionAndLookAt(p, tp);
}

}  // namespace furrow
