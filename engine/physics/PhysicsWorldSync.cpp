// Bringing Bullet in line with the components before each step.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/BulletReserve.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {
namespace {

// Bullet multiplies the frictions of the two sides; this gives the usual 0.6 between two
// objects of the default material.
constexpr btScalar kFriction = 0.7745967f;
// A body slower than this for Bullet's two seconds sleeps until something touches or moves it.
constexpr btScalar kSleepLinear = 0.05f;
constexpr btScalar kSleepAngular = 0.05f;

// Linear damping per second that gives the usual 1 / (1 + drag * dt) per step.
float DampingFor(float drag, double dt) {
    if (drag <= 0 || dt <= 0) return 0;
    const double d = 1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
    return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

}  // namespace

void PhysicsWorld::Sync() {
    Impl& m = *impl_;
    if (m.resetPending) {
        m.MakeWorld(gravity_);
        ++worldGeneration_;
    }
    m.ResolveOwners();
    const double dt = engine_.stepDelta();
    for (auto& bp : m.bodies) m.SyncBody(*bp, gravity_, dt);
    if (!m.allStand) {
        for (auto& cp : m.colliders) {
            ColliderRecord& cr = *cp;
            // A static shape that stands needs nothing, unless its fixed body went.
            if (cr.owner == nullptr && !(cr.stands && (cr.trigger || cr.fixed))) m.SyncStatic(cr);
        }
        m.standing.Take(m.colliders);
    }
    m.joints.Sync(*m.world, m.bodies);
    if (m.wakeAll) {
        m.wakeAll = false;
        for (auto& bp : m.bodies) bp->body->activate();
    }
}

void PhysicsWorld::Impl::MakeWorld(Vector3 gravity) {
    Teardown();
    if (!config) {
        // A quarter of Bullet's default pools: ten times what the busiest scene keeps in contact, and
        // the pools are written through once when made. Beyond them Bullet takes from the heap.
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        config = std::make_unique<btDefaultCollisionConfiguration>(sizes);
    }
    dispatcher = std::make_unique<PooledDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    if (solver) {
        solver->reset();  // as new: its seed back to the start
    } else {
        solver = std::make_unique<PooledSolver>();
    }
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      config.get());
    world->setGravity(ToBt(gravity));
    // Each island goes to the solver as it is found rather than gathered into batches: the
    // islands share no body, so the result is the same, and the batch lists never grow.
    world->getSolverInfo().m_minimumSolverBatchSize = 1;
    ReserveIslandLists(*world->getSimulationIslandManager(), 4096, 1024);
    // Actions run at the start of Bullet's step, before gravity and contacts are solved, so
    // a vehicle's suspension and gravity cancel within one step and a resting body reads
    // zero velocity afterwards.
    world->setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar step) {
            auto* impl = static_cast<Impl*>(w->getWorldUserInfo());
            for (std::size_t i = 0; i < impl->actions.size(); ++i)
                impl->actions[i].first->updateAction(w, step);
        },
        this, true);
    // Static shapes are moved only by us, and we refresh their bounds when we do.
    world->setForceUpdateAllAabbs(false);
    resetPending = false;
    topologyDirty = true;
}

// Re-parenting or a changed trigger flag changes which body a collider belongs to.
void PhysicsWorld::Impl::ResolveOwners() {
    // Parents change only with the tree's generation; until then a chain is not walked again.
    const bool sameTree = chainTree == Transform::TreeGeneration();
    chainTree = Transform::TreeGeneration();
    // Nothing a collider's look reads has changed: every static shape stands, every owner holds.
    // Colliders come and go, and bodies with them, only with the topology marked dirty.
    allStand = !topologyDirty && sameTree && standing.Holds();
    if (allStand) return;
    for (auto& cr : colliders) {
        // A static collider whose chain still reads as it did kept its parents.
        cr->stands = cr->owner == nullptr && cr->resolved && cr->StaticShapeStands();
        if ((cr->stands || (sameTree && cr->resolved)) && cr->c->isTrigger == cr->trigger) continue;
        const std::size_t h = cr->ChainOf();
        if (h != cr->chain || cr->c->isTrigger != cr->trigger) {
            cr->chain = h;
            cr->resolved = false;
            topologyDirty = true;
        }
    }
    if (!topologyDirty) return;
    topologyDirty = false;
    // Owners and trigger flags decide the search's groups: it looks at every collider once.
    triggers.TouchAll();
    for (auto& cr : colliders) {
        BodyRecord* owner = FindOwner(cr->c);
        if (cr->resolved && owner == cr->owner) continue;
        if (cr->owner != nullptr) cr->owner->shapeDirty = true;
        if (owner != nullptr) owner->shapeDirty = true;
        cr->owner = owner;
        cr->trigger = cr->c->isTrigger;
        cr->resolved = true;
        cr->stands = false;
        cr->links.clear();
        DropFixed(*cr);
    }
    // A step finds the moving bodies' colliders from their bodies.
    for (auto& b : bodies) b->members.clear();
    for (auto& cr : colliders) {
        if (cr->owner != nullptr) cr->owner->members.push_back(cr.get());
    }
}

// Shape, then flags, then pose, then what code asked of the body since the last step.
void PhysicsWorld::Impl::SyncBody(BodyRecord& b, Vector3 gravity, double dt) {
    Rigidbody& rb = *b.rb;
    const Pose pose = Pose::Of(rb.transform());
    bool readd = false;
    if (b.shapeDirty) {
        b.shapeDirty = false;
        if (b.inWorld) world->removeRigidBody(b.body.get());
        b.inWorld = false;
        readd = true;
        const Quaternion inv = Quaternion::Inverse(pose.q);
        auto compound = std::make_unique<btCompoundShape>(true, 4);
        b.childShapes.clear();
        b.children.clear();
        for (auto& cp : colliders) {
            ColliderRecord& cr = *cp;
            if (cr.owner != &b) continue;
            cr.ShapeFromTransform();
            cr.localPos = inv * (cr.wpos - pose.p);
            cr.localRot = inv * cr.wrot;
            if (cr.trigger) continue;
            b.childShapes.push_back(cr.MakeShape());
            compound->addChildShape(ToBt(cr.localPos, cr.localRot), b.childShapes.back().get());
            b.children.push_back(&cr);
        }
        std::unique_ptr<btCollisionShape> shape;
        if (b.children.empty()) {
            shape = std::make_unique<btEmptyShape>();
        } else {
            shape = std::move(compound);
        }
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape.get());
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setUserIndex(BodyRecord::kTag);
            b.body->setFriction(kFriction);
            b.body->setUserPointer(&b);
            b.body->setWorldTransform(ToBt(pose.p, pose.q));
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            b.body->setLinearVelocity(ToBt(rb.storedVelocity_));
            b.body->setAngularVelocity(ToBt(rb.storedAngularVelocity_));
            b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
            b.pos = pose.p;
            b.rot = pose.q;
            rb.body_ = b.body.get();
            ++rb.generation_;
        } else {
            b.body->setCollisionShape(shape.get());
        }
        b.shape = std::move(shape);
        b.mass = -1;
    }
    btRigidBody& body = *b.body;

    const float mass = std::max(rb.mass, 1e-4f);
    if (rb.isKinematic != b.kinematic || mass != b.mass || rb.useGravity != b.gravity) {
        if (b.inWorld) world->removeRigidBody(&body);
        b.inWorld = false;
        readd = true;
        const bool wasKinematic = b.kinematic;
        b.kinematic = rb.isKinematic;
        b.mass = mass;
        b.gravity = rb.useGravity;
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            btVector3 inertia(0, 0, 0);
            if (!b.children.empty()) b.shape->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            if (wasKinematic) {
                // Released from rest, unless code gave it a velocity since the last step.
                body.setLinearVelocity(rb.velocitySet_ ? ToBt(rb.storedVelocity_) : btVector3(0, 0, 0));
                body.setAngularVelocity(rb.angularVelocitySet_ ? ToBt(rb.storedAngularVelocity_)
                                                               : btVector3(0, 0, 0));
            }
        }
        body.setCollisionFlags(flags);
        body.setFlags(b.gravity ? (body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                : (body.getFlags() | BT_DISABLE_WORLD_GRAVITY));
        body.updateInertiaTensor();
    }
    if (readd) {
        world->addRigidBody(&body);
        b.inWorld = true;
        body.setGravity(b.gravity && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
        body.forceActivationState(b.Activation());
        body.setDeactivationTime(0);
        body.clearForces();
        wakeAll = true;
    }
    if (rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        const int c = rb.constraints;
        body.setLinearFactor(btVector3((c & kFreezePositionX) ? 0.f : 1.f, (c & kFreezePositionY) ? 0.f : 1.f,
                                       (c & kFreezePositionZ) ? 0.f : 1.f));
        body.setAngularFactor(btVector3((c & kFreezeRotationX) ? 0.f : 1.f, (c & kFreezeRotationY) ? 0.f : 1.f,
                                        (c & kFreezeRotationZ) ? 0.f : 1.f));
    }
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag || dt != b.dampDt) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        b.dampDt = dt;
        body.setDamping(DampingFor(rb.drag, dt), DampingFor(rb.angularDrag, dt));
    }

    // A transform moved by code since we last wrote it teleports the body; kinematic bodies
    // simply follow.
    if (pose.p != b.pos || pose.q != b.rot) {
        const btTransform to = ToBt(pose.p, pose.q);
        body.setWorldTransform(to);
        // Bullet takes a kinematic body's velocity from its move since the last step, so
        // joints and contacts see it moving; a jump of more than a metre is a teleport.
        if (!b.kinematic || (pose.p - b.pos).sqrMagnitude() > 1.0f) body.setInterpolationWorldTransform(to);
        b.pos = pose.p;
        b.rot = pose.q;
        world->updateSingleAabb(&body);
        body.activate();
    }
    if (rb.velocitySet_ || rb.angularVelocitySet_ || rb.hasPending_) body.activate();

    rb.velocitySet_ = rb.angularVelocitySet_ = false;
    if (rb.hasPending_) {
        rb.hasPending_ = false;
        if (!b.kinematic) {
            body.applyCentralForce(ToBt(rb.pendingForce_));
            body.applyTorque(ToBt(rb.pendingTorque_));
            body.applyCentralImpulse(ToBt(rb.pendingImpulse_));
            body.applyTorqueImpulse(ToBt(rb.pendingAngularImpulse_));
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(rb.pendingVelocityChange_));
        }
        rb.pendingForce_ = rb.pendingTorque_ = rb.pendingImpulse_ = Vector3();
        rb.pendingAngularImpulse_ = rb.pendingVelocityChange_ = Vector3();
    }
}

// A static collider is a fixed Bullet body of its own, moved or reshaped when its transform changes.
void PhysicsWorld::Impl::SyncStatic(ColliderRecord& cr) {
    if (cr.stands && (cr.trigger || cr.fixed)) return;
    cr.TakeStaticShape();
    triggers.Moved(cr);
    if (cr.trigger) return;
    const Vector3 dims = cr.kind == ColliderShape::Box ? cr.half : Vector3(cr.radius, 0, 0);
    if (cr.fixed && dims != cr.fixedDims) DropFixed(cr);
    if (!cr.fixed) {
        cr.fixedDims = dims;
        cr.fixedPos = cr.wpos;
        cr.fixedRot = cr.wrot;
        cr.fixedShape = cr.MakeShape();
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, cr.fixedShape.get());
        info.m_startWorldTransform = ToBt(cr.wpos, cr.wrot);
        cr.fixed = std::make_unique<btRigidBody>(info);
        cr.fixed->setUserIndex(ColliderRecord::kTag);
        cr.fixed->setFriction(kFriction);
        cr.fixed->setUserPointer(&cr);
        world->addRigidBody(cr.fixed.get());
        wakeAll = true;
    } else if (cr.fixedPos != cr.wpos || cr.fixedRot != cr.wrot) {
        cr.fixedPos = cr.wpos;
        cr.fixedRot = cr.wrot;
        cr.fixed->setWorldTransform(ToBt(cr.wpos, cr.wrot));
        world->updateSingleAabb(cr.fixed.get());
        wakeAll = true;
    }
}

}  // namespace furrow
