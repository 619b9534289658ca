// One fixed step: Bullet's, the poses written back, then trigger and contact callbacks.
#include <chrono>

#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {
namespace {

std::uint64_t NowNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace

void PhysicsWorld::Step(double dt) {
    const std::uint64_t t0 = NowNs();
    Sync();
    Impl& m = *impl_;
    for (auto& b : m.bodies) {
        b->preVel = FromBt(b->body->getLinearVelocity());
        b->asleep = !b->body->isActive();
    }

    const std::uint64_t t1 = NowNs();
    m.world->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    const std::uint64_t t2 = NowNs();
    bulletNs_ += t2 - t1;
    ++steps_;

    for (auto& bp : m.bodies) {
        BodyRecord& b = *bp;
        // A body asleep before and after the step was not moved by it (waking resets the
        // deactivation clock, so no body wakes and sleeps within one step). A root transform then
        // already holds its pose; a child's is written back since its parent may have moved.
        b.still = b.asleep && !b.body->isActive() && b.rb->transform()->parent() == nullptr;
        if (b.still) continue;
        const btTransform& t = b.body->getWorldTransform();
        b.worldPos = FromBt(t.getOrigin());
        b.worldRot = FromBt(t.getRotation());
        if (b.kinematic) continue;
        Transform* tr = b.rb->transform();
        if (tr->parent() == nullptr) {
            tr->localPosition = b.pos = b.worldPos;
            tr->localRotation = b.rot = b.worldRot;
        } else {
            tr->SetPosition(b.worldPos);
            tr->SetRotation(b.worldRot);
            const Pose back = Pose::Of(tr);
            b.pos = back.p;
            b.rot = back.q;
        }
    }

    // Shapes in the world after the step (static ones were taken by the sync when they moved).
    for (auto& bp : m.bodies) {
        const BodyRecord& o = *bp;
        if (o.still) continue;
        for (ColliderRecord* cr : o.members) {
            const Vector3 p = o.worldPos + o.worldRot * cr->localPos;
            const Quaternion q = o.worldRot * cr->localRot;
            // A body held at rest may leave the step where it was to the bit: its shapes and
            // their overlaps then stand as they were.
            const bool same = cr->finished && math::SameBits(p, cr->wpos) && math::SameBits(q, cr->wrot);
            if (!same) {
                cr->wpos = p;
                cr->wrot = q;
                cr->FinishShape();
            }
            m.triggers.Moved(*cr, !same);
        }
    }

    m.triggers.Update(m.colliders);
    m.contacts.Update(*m.dispatcher);
    // Callbacks last, from our own lists: they may change anything, Bullet included.
    m.triggers.Deliver(engine_);
    m.contacts.Deliver(engine_);
    stepNs_ += NowNs() - t0;
}

}  // namespace furrow
