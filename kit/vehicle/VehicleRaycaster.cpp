#include "kit/vehicle/VehicleRaycaster.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

namespace furrow {
namespace {

struct NotSelf final : btCollisionWorld::ClosestRayResultCallback {
    NotSelf(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {
        // The default sub-simplex cast is too coarse on large boxes such as a ground, and the
        // noise in the hit shakes the suspension.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Before the narrow test: the wheel's ray starts inside its own chassis, the costliest shape
    // to cast against, and a hit there would be dropped anyway.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && o->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self_;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    NotSelf cb(from, to, chassis_);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
}

}  // namespace furrow
