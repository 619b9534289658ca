#include "kit/vehicle/VehicleRaycaster.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace furrow {
namespace {

struct NotSelf final : btCollisionWorld::ClosestRayResultCallback {
    NotSelf(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {
        // Shapes other than boxes: the default sub-simplex cast is too coarse on large shapes, and the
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

// How a segment meets a box: it passes the sharp box by (and so the rounded box inside it); it enters
// through the flat of a face, at least the margin from its edges, where Bullet rounds the box; or
// neither is certain (it starts inside or on the box, or enters near an edge).
struct BoxEntry {
    enum class Kind { Miss, Face, Unsure } kind = Kind::Unsure;
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};
};

BoxEntry EnterBox(const btTransform& box, const btVector3& half, btScalar margin, const btVector3& from,
                  const btVector3& to) {
    const btMatrix3x3& r = box.getBasis();
    const btVector3 p = (from - box.getOrigin()) * r;  // into the box's frame
    const btVector3 d = (to - from) * r;
    btScalar enter = 0, leave = 1;
    int axis = -1;
    bool grazes = false;  // parallel to a slab and on its boundary
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (std::fabs(p[i]) > half[i]) return {BoxEntry::Kind::Miss};
            grazes = grazes || !(std::fabs(p[i]) < half[i]);
            continue;
        }
        const btScalar a = (-half[i] - p[i]) / d[i], b = (half[i] - p[i]) / d[i];
        const btScalar lo = std::min(a, b), hi = std::max(a, b);
        if (lo > enter) {
            enter = lo;
            axis = i;
        }
        leave = std::min(leave, hi);
        if (enter > leave) return {BoxEntry::Kind::Miss};
    }
    if (grazes || axis < 0) return {};
    const btVector3 q = p + d * enter;
    for (int i = 0; i < 3; ++i) {
        if (i != axis && std::fabs(q[i]) > half[i] - margin) return {};
    }
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
    return {BoxEntry::Kind::Face, enter, r * n};
}

}  // namespace

bool VehicleRaycaster::RayBox(const btTransform& box, const btVector3& half, btScalar margin, const btVector3& from,
                              const btVector3& to, btScalar& fraction, btVector3& normal) {
    const BoxEntry e = EnterBox(box, half, margin, from, to);
    if (e.kind != BoxEntry::Kind::Face) return false;
    fraction = e.fraction;
    normal = e.normal;
    return true;
}

namespace {

// Walks the broadphase as Bullet's own ray test does. A ray entering a box through the flat of a face,
// as a wheel meets a ground, field or ramp, is solved exactly (the convex cast stops within a
// millimetre of the surface, and costs most of a vehicle's step); near an edge, inside a box and on
// other shapes Bullet's cast answers.
struct WheelRay final : btBroadphaseRayCallback {
    WheelRay(const btVector3& from, const btVector3& to, NotSelf& result) : from_(from), to_(to), result_(result) {
        btVector3 dir = to - from;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        m_lambda_max = dir.dot(to - from);
        fromAt_.setIdentity();
        fromAt_.setOrigin(from);
        toAt_.setIdentity();
        toAt_.setOrigin(to);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == btScalar(0)) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(o->getBroadphaseHandle())) return true;
        Test(o, o->getCollisionShape(), o->getWorldTransform(), -1);
        return true;
    }

    void Test(const btCollisionObject* o, const btCollisionShape* shape, const btTransform& at, int child) {
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* c = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < c->getNumChildShapes(); ++i) Test(o, c->getChildShape(i), at * c->getChildTransform(i), i);
            return;
        }
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto* box = static_cast<const btBoxShape*>(shape);
            const BoxEntry e = EnterBox(at, box->getHalfExtentsWithMargin(), box->getMargin(), from_, to_);
            if (e.kind == BoxEntry::Kind::Miss) return;
            if (e.kind == BoxEntry::Kind::Face) {
                if (e.fraction < result_.m_closestHitFraction) {
                    btCollisionWorld::LocalShapeInfo info{-1, child};
                    btCollisionWorld::LocalRayResult hit(o, child < 0 ? nullptr : &info, e.normal, e.fraction);
                    result_.addSingleResult(hit, true);
                }
                return;
            }
        }
        const btCollisionObjectWrapper wrap(nullptr, shape, o, at, -1, child);
        btCollisionWorld::rayTestSingleInternal(fromAt_, toAt_, &wrap, result_);
    }

    btVector3 from_, to_;
    btTransform fromAt_, toAt_;
    NotSelf& result_;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    NotSelf cb(from, to, chassis_);
    WheelRay walk(from, to, cb);
    world_->getBroadphase()->rayTest(from, to, walk);
    if (!cb.hasHit()) return nullptr;
    result.m_hitPointInWorld = cb.m_hitPointWorld;
    result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
    result.m_distFraction = cb.m_closestHitFraction;
    return const_cast<btCollisionObject*>(cb.m_collisionObject);
}

}  // namespace furrow
