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
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_collisionObject == self_ || !r.m_collisionObject->hasContactResponse()) return 1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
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
