#include "player/Autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace furrow {

DriveInputs Autopilot::Toward(Vector3 position, Vector3 forward, Vector3 target, float speedKmh,
                              float cruiseKmh) {
    DriveInputs in;
    const float dx = target.x - position.x;
    const float dz = target.z - position.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // Signed angle from the heading to the target on the ground; positive to the right (+X of +Z).
    const float cross = forward.z * dx - forward.x * dz;
    const float dot = forward.x * dx + forward.z * dz;
    const float angle = std::atan2(cross, dot) * (180.0f / std::numbers::pi_v<float>);
    in.steer = std::clamp(angle / kFullLockDegrees, -1.0f, 1.0f);
    // Slow down near the target and in sharp turns, so the last metre is not overshot.
    const float turn = 1 - 0.6f * std::fabs(in.steer);
    const float wanted = std::min(cruiseKmh, std::max(2.0f, distance * 3)) * turn;
    const float error = wanted - speedKmh;
    if (error >= 0) {
        in.throttle = std::clamp(error / 4, 0.1f, 1.0f);
    } else if (error < -2) {
        in.brake = std::clamp(-error / 10, 0.0f, 1.0f);
    }
    return in;
}

float Autopilot::GroundDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Autopilot::InsideTriggerOf(Vector3 point, const SceneObject& target) {
    // Asked every frame of a drive: the colliders are visited in place rather than gathered into a list.
    bool inside = false;
    target.ForEachComponentInChildren(
        [&](Component* comp) {
            if (inside || comp->destroying()) return;
            const auto* c = dynamic_cast<const Collider*>(comp);
            if (c == nullptr || !c->isTrigger || !c->enabled()) return;
            const Transform* t = c->transform();
            if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
                const Vector3 local = t->InverseTransformPoint(point) - c->center;
                inside = std::fabs(local.x) <= box->size.x / 2 && std::fabs(local.y) <= box->size.y / 2 &&
                         std::fabs(local.z) <= box->size.z / 2;
            } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
                const Vector3 s = t->lossyScale();
                const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
                inside = Vector3::Distance(point, t->TransformPoint(c->center)) <= sphere->radius * scale;
            }
        },
        false);
    return inside;
}

}  // namespace furrow
