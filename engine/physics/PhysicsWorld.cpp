#include <algorithm>
#include <numbers>
#include "engine/physics/PhysicsWorld.hpp"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace furrow {
namespace {

constexpr int kBodyTag = 1;
constexpr int kStaticTag = 2;
// Bullet multiplies the frictions of the two sides; this gives the usual 0.6 between two
// objects of the default material.
constexpr btScalar kFriction = 0.7745967f;

struct Pose {
    Vector3 p;
    Quaternion q;
    Vector3 s{1, 1, 1};
};

// World pose, scale included, with exactly the arithmetic of Transform's getters but in one walk.
Pose WorldPose(const Transform* t) {
    const Transform* chain[64];
    int n = 0;
    for (const Transform* x = t; x != nullptr && n < 64; x = x->parent()) chain[n++] = x;
    Pose w{chain[n - 1]->localPosition, chain[n - 1]->localRotation, chain[n - 1]->localScale};
    for (int i = n - 2; i >= 0; --i) {
        const Transform* c = chain[i];
        w.p = w.p + w.q * Vector3::Scale(w.s, c->localPosition);
        w.q = w.q * c->localRotation;
        w.s = Vector3::Scale(w.s, c->localScale);
    }
    return w;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

std::uint64_t NowNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Linear damping per second that gives the usual 1 / (1 + drag * dt) per step.
float DampingFor(float drag, double dt) {
    if (drag <= 0 || dt <= 0) return 0;
    const double d = 1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
    return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

struct BodyRec;

struct ColRec {
    Collider* c = nullptr;
    std::uint64_t id = 0;
    BodyRec* owner = nullptr;
    bool resolved = false;
    bool trigger = false;
    std::size_t chain = 0;
    // Static colliders are fixed Bullet bodies of their own.
    std::unique_ptr<btCollisionShape> fixedShape;
    std::unique_ptr<btRigidBody> fixed;
    Vector3 fixedDims;
    Vector3 fixedPos;
    Quaternion fixedRot;
    // Offset from the owning body, taken when its shape was built.
    Vector3 localPos;
    Quaternion localRot;
    // Shape in the world after this step.
    ColliderShape kind = ColliderShape::Box;
    Vector3 half;
    float radius = 0;
    Vector3 wpos;
    Quaternion wrot;
    Vector3 axis[3];
    Vector3 lo, hi;
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<ColRec*> children;  // solid colliders by compound child index
    bool shapeDirty = true;
    bool inWorld = false;
    bool kinematic = false;
    float mass = -1;
    bool gravity = true;
    int constraints = -1;
    float drag = -1, angularDrag = -1;
    double dampDt = 0;
    Vector3 pos;
    Quaternion rot;
    Vector3 preVel;
    Vector3 worldPos;  // Bullet's pose after the step
    Quaternion worldRot;
};

struct JointRec {
    Joint* j = nullptr;
    std::unique_ptr<btTypedConstraint> c;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
};

struct TriggerPair {
    std::uint64_t a = 0, b = 0;
    Ref<Collider> ca, cb;
    Ref<SceneObject> ba, bb;  // objects of the attached bodies
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase;
    TriggerPair pair;
};

struct ContactSide {
    std::uint64_t id = 0;
    Ref<Collider> col;
    Ref<Rigidbody> rb;
    Vector3 vel;
};

struct ContactPair {
    ContactSide a, b;
    Vector3 point;
    Vector3 normal;  // from b towards a
};

}  // namespace

struct PhysicsWorld::Impl {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<ColRec>> colliders;
    std::vector<std::unique_ptr<JointRec>> joints;
    std::vector<std::pair<btActionInterface*, BodyRec*>> actions;
    bool resetPending = true;
    bool topologyDirty = true;

    std::vector<TriggerPair> pairs, nextPairs;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<ContactPair> contacts, nextContacts, newContacts;

    Impl() {
        pairs.reserve(256);
        nextPairs.reserve(256);
        triggerEvents.reserve(256);
        contacts.reserve(256);
        nextContacts.reserve(256);
        newContacts.reserve(64);
    }

    BodyRec* Find(const Rigidbody* rb) const {
        if (rb == nullptr) return nullptr;
        for (const auto& b : bodies)
            if (b->rb == rb) return b.get();
        return nullptr;
    }

    BodyRec* FindOwner(const Collider* c) const {
        for (const SceneObject* g = c->sceneObject(); g != nullptr; g = g->parent()) {
            for (const auto& b : bodies)
                if (b->rb->sceneObject() == g) return b.get();
        }
        return nullptr;
    }

    void DropConstraint(JointRec& jr) {
        if (jr.c) {
            if (world) world->removeConstraint(jr.c.get());
            jr.c.reset();
        }
        jr.a = jr.b = nullptr;
        jr.j->joined_ = false;
    }

    void DropFixed(ColRec& cr) {
        if (cr.fixed) {
            if (world) world->removeRigidBody(cr.fixed.get());
            cr.fixed.reset();
            cr.fixedShape.reset();
        }
    }

    void DropBody(BodyRec& br) {
        std::erase_if(actions, [&br](const auto& a) { return a.second == &br; });
        for (auto& jr : joints) {
            if (jr->a == &br || jr->b == &br) DropConstraint(*jr);
        }
        if (br.body) {
            if (br.inWorld && world) world->removeRigidBody(br.body.get());
            br.inWorld = false;
            br.body.reset();
        }
        br.rb->body_ = nullptr;
        br.shape.reset();
        br.childShapes.clear();
        br.children.clear();
        br.shapeDirty = true;
        br.mass = -1;
        br.constraints = -1;
        br.drag = br.angularDrag = -1;
        for (auto& cr : colliders) {
            if (cr->owner == &br) {
                cr->owner = nullptr;
                cr->resolved = false;
            }
        }
        topologyDirty = true;
    }

    void Teardown() {
        for (auto& jr : joints) DropConstraint(*jr);
        for (auto& br : bodies) DropBody(*br);
        for (auto& cr : colliders) {
            DropFixed(*cr);
            cr->owner = nullptr;
            cr->resolved = false;
        }
        world.reset();
        solver.reset();
        broadphase.reset();
        dispatcher.reset();
        config.reset();
        pairs.clear();
        contacts.clear();
    }
};

// ---------------------------------------------------------------------------- life

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    // Components enabled before the world existed join now, in tree order.
    for (SceneObject* root : engine_.Roots()) {
        root->ForEachComponentInChildren(
            [this](Component* c) {
                if (!c->activeAndEnabled() || c->destroying()) return;
                if (auto* rb = dynamic_cast<Rigidbody*>(c)) Add(rb);
                if (auto* col = dynamic_cast<Collider*>(c)) Add(col);
                if (auto* j = dynamic_cast<Joint*>(c)) Add(j);
            },
            false);
    }
}

PhysicsWorld::~PhysicsWorld() {
    impl_->Teardown();
    for (auto& b : impl_->bodies) b->rb->world_ = nullptr;
    for (auto& c : impl_->colliders) c->c->world_ = nullptr;
    for (auto& j : impl_->joints) j->j->world_ = nullptr;
}

std::unique_ptr<EngineSystem> CreatePhysicsWorld(Engine& engine) {
    return std::make_unique<PhysicsWorld>(engine);
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    for (EngineSystem* s : engine.systems()) {
        if (auto* p = dynamic_cast<PhysicsWorld*>(s)) return p;
    }
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::Current();
    return e == nullptr ? nullptr : Of(*e);
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    if (impl_->world) impl_->world->setGravity(ToBt(g));
    for (auto& b : impl_->bodies) b->mass = -1;  // re-applies each body's own gravity
}

void PhysicsWorld::OnSceneUnloading() { impl_->resetPending = true; }

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::triggerPairCount() const { return impl_->pairs.size(); }

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    Sync();
    return impl_->world.get();
}

btRigidBody* PhysicsWorld::BulletBody(Rigidbody& rb) {
    Sync();
    BodyRec* b = impl_->Find(&rb);
    return b == nullptr ? nullptr : b->body.get();
}

// ---------------------------------------------------------------------------- registration

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->world_ == this) return;
    auto rec = std::make_unique<BodyRec>();
    rec->rb = rb;
    rec->id = rb->Id();
    impl_->bodies.push_back(std::move(rec));
    rb->world_ = this;
    impl_->topologyDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    if (rb->world_ != this) return;
    auto& v = impl_->bodies;
    auto it = std::find_if(v.begin(), v.end(), [rb](const auto& b) { return b->rb == rb; });
    if (it != v.end()) {
        BodyRec& br = **it;
        if (br.body) {
            rb->storedVelocity_ = FromBt(br.body->getLinearVelocity());
            rb->storedAngularVelocity_ = FromBt(br.body->getAngularVelocity());
        }
        impl_->DropBody(br);
        v.erase(it);
    }
    rb->world_ = nullptr;
    impl_->topologyDirty = true;
}

void PhysicsWorld::Add(Collider* c) {
    if (c->world_ == this) return;
    auto rec = std::make_unique<ColRec>();
    rec->c = c;
    rec->id = c->Id();
    impl_->colliders.push_back(std::move(rec));
    c->world_ = this;
    impl_->topologyDirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->world_ != this) return;
    auto& v = impl_->colliders;
    auto it = std::find_if(v.begin(), v.end(), [c](const auto& r) { return r->c == c; });
    if (it != v.end()) {
        ColRec& cr = **it;
        if (BodyRec* o = cr.owner) {
            o->shapeDirty = true;
            for (auto& ch : o->children)
                if (ch == &cr) ch = nullptr;
        }
        impl_->DropFixed(cr);
        v.erase(it);
    }
    c->world_ = nullptr;
    impl_->topologyDirty = true;
}

void PhysicsWorld::Forget(Collider* c) {
    Remove(c);
    // A destroyed collider ends its pairs without callbacks.
    const std::uint64_t id = c->Id();
    std::erase_if(impl_->pairs, [id](const TriggerPair& p) { return p.a == id || p.b == id; });
    for (auto& e : impl_->triggerEvents) {
        if (e.pair.a == id || e.pair.b == id) e.pair.ca = nullptr;
    }
}

void PhysicsWorld::Add(Joint* j) {
    if (j->world_ == this) return;
    auto rec = std::make_unique<JointRec>();
    rec->j = j;
    impl_->joints.push_back(std::move(rec));
    j->world_ = this;
}

void PhysicsWorld::Remove(Joint* j) {
    if (j->world_ != this) return;
    auto& v = impl_->joints;
    auto it = std::find_if(v.begin(), v.end(), [j](const auto& r) { return r->j == j; });
    if (it != v.end()) {
        impl_->DropConstraint(**it);
        v.erase(it);
    }
    j->world_ = nullptr;
}

void PhysicsWorld::AddAction(btActionInterface* action, Rigidbody& rb) {
    Sync();
    BodyRec* b = impl_->Find(&rb);
    if (b == nullptr || action == nullptr) return;
    impl_->actions.emplace_back(action, b);
}

void PhysicsWorld::RemoveAction(btActionInterface* action) {
    auto& v = impl_->actions;
    auto it = std::find_if(v.begin(), v.end(), [action](const auto& a) { return a.first == action; });
    if (it != v.end()) v.erase(it);
}

// ---------------------------------------------------------------------------- sync

namespace {

std::size_t ChainOf(const Collider* c) {
    std::size_t h = 1469598103934665603ull;
    for (const SceneObject* g = c->sceneObject(); g != nullptr; g = g->parent())
        h = (h ^ reinterpret_cast<std::uintptr_t>(g)) * 1099511628211ull;
    return h;
}

// World-space shape of a collider from its own transform.
void ShapeFromTransform(ColRec& cr) {
    const Pose w = WorldPose(cr.c->transform());
    cr.wpos = w.p + w.q * Vector3::Scale(w.s, cr.c->center);
    cr.wrot = w.q;
    cr.kind = cr.c->shape();
    if (cr.kind == ColliderShape::Box) {
        cr.half = Abs(Vector3::Scale(w.s, static_cast<const BoxCollider*>(cr.c)->size)) * 0.5f;
        cr.radius = 0;
    } else {
        cr.radius = std::fabs(static_cast<const SphereCollider*>(cr.c)->radius) * MaxAbs(w.s);
        cr.half = Vector3(cr.radius, cr.radius, cr.radius);
    }
}

std::unique_ptr<btCollisionShape> MakeShape(const ColRec& cr) {
    if (cr.kind == ColliderShape::Box) {
        auto box = std::make_unique<btBoxShape>(ToBt(cr.half));
        // Bullet's margin lies inside the box; thin boxes need a thinner one.
        const float thinnest = std::min({cr.half.x, cr.half.y, cr.half.z});
        if (thinnest < 0.16f) box->setMargin(std::max(0.25f * thinnest, 0.001f));
        return box;
    }
    return std::make_unique<btSphereShape>(cr.radius);
}

}  // namespace

void PhysicsWorld::Sync() {
    Impl& m = *impl_;
    if (m.resetPending) {
        m.Teardown();
        m.config = std::make_unique<btDefaultCollisionConfiguration>();
        m.dispatcher = std::make_unique<btCollisionDispatcher>(m.config.get());
        m.broadphase = std::make_unique<btDbvtBroadphase>();
        m.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        m.world = std::make_unique<btDiscreteDynamicsWorld>(m.dispatcher.get(), m.broadphase.get(),
                                                            m.solver.get(), m.config.get());
        m.world->setGravity(ToBt(gravity_));
        // Actions run at the start of Bullet's step, before gravity and contacts are solved, so
        // a vehicle's suspension and gravity cancel within one step and a resting body reads
        // zero velocity afterwards.
        m.world->setInternalTickCallback(
            [](btDynamicsWorld* w, btScalar step) {
                auto* impl = static_cast<Impl*>(w->getWorldUserInfo());
                for (std::size_t i = 0; i < impl->actions.size(); ++i)
                    impl->actions[i].first->updateAction(w, step);
            },
            &m, true);
        // Static shapes are moved only by us, and we refresh their bounds when we do.
        m.world->setForceUpdateAllAabbs(false);
        m.resetPending = false;
        m.topologyDirty = true;
        ++worldGeneration_;
    }
    btDiscreteDynamicsWorld& world = *m.world;

    // Re-parenting or a changed trigger flag changes which body a collider belongs to.
    for (auto& cr : m.colliders) {
        const std::size_t h = ChainOf(cr->c);
        if (h != cr->chain || cr->c->isTrigger != cr->trigger) {
            cr->chain = h;
            cr->resolved = false;
            m.topologyDirty = true;
        }
    }
    if (m.topologyDirty) {
        m.topologyDirty = false;
        for (auto& cr : m.colliders) {
            BodyRec* owner = m.FindOwner(cr->c);
            if (cr->resolved && owner == cr->owner) continue;
            if (cr->owner != nullptr) cr->owner->shapeDirty = true;
            if (owner != nullptr) owner->shapeDirty = true;
            cr->owner = owner;
            cr->trigger = cr->c->isTrigger;
            cr->resolved = true;
            m.DropFixed(*cr);
        }
    }

    // Bodies: shape, then flags, then pose.
    for (auto& bp : m.bodies) {
        BodyRec& b = *bp;
        Rigidbody& rb = *b.rb;
        const Pose pose = WorldPose(rb.transform());
        const double dt = engine_.stepDelta();
        bool readd = false;
        if (b.shapeDirty) {
            b.shapeDirty = false;
            if (b.inWorld) world.removeRigidBody(b.body.get());
            b.inWorld = false;
            readd = true;
            const Quaternion inv = Quaternion::Inverse(pose.q);
            auto compound = std::make_unique<btCompoundShape>(true, 4);
            b.childShapes.clear();
            b.children.clear();
            for (auto& cp : m.colliders) {
                ColRec& cr = *cp;
                if (cr.owner != &b) continue;
                ShapeFromTransform(cr);
                cr.localPos = inv * (cr.wpos - pose.p);
                cr.localRot = inv * cr.wrot;
                if (cr.trigger) continue;
                b.childShapes.push_back(MakeShape(cr));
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
                b.body->setUserIndex(kBodyTag);
                b.body->setFriction(kFriction);
                b.body->setUserPointer(&b);
                b.body->setWorldTransform(ToBt(pose.p, pose.q));
                b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
                b.body->setLinearVelocity(ToBt(rb.storedVelocity_));
                b.body->setAngularVelocity(ToBt(rb.storedAngularVelocity_));
                b.body->setSleepingThresholds(0, 0);
                b.body->forceActivationState(DISABLE_DEACTIVATION);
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
            if (b.inWorld) world.removeRigidBody(&body);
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
            world.addRigidBody(&body);
            b.inWorld = true;
            body.setGravity(b.gravity && !b.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_DEACTIVATION);
            body.clearForces();
        }
        if (rb.constraints != b.constraints) {
            b.constraints = rb.constraints;
            const int c = rb.constraints;
            body.setLinearFactor(btVector3((c & kFreezePositionX) ? 0.f : 1.f,
                                           (c & kFreezePositionY) ? 0.f : 1.f,
                                           (c & kFreezePositionZ) ? 0.f : 1.f));
            body.setAngularFactor(btVector3((c & kFreezeRotationX) ? 0.f : 1.f,
                                            (c & kFreezeRotationY) ? 0.f : 1.f,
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
            if (!b.kinematic || (pose.p - b.pos).sqrMagnitude() > 1.0f)
                body.setInterpolationWorldTransform(to);
            b.pos = pose.p;
            b.rot = pose.q;
            world.updateSingleAabb(&body);
        }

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

    // Static colliders: a fixed Bullet body each, moved or reshaped when their transform changes.
    for (auto& cp : m.colliders) {
        ColRec& cr = *cp;
        if (cr.owner != nullptr) continue;
        ShapeFromTransform(cr);
        if (cr.trigger) continue;
        const Vector3 dims = cr.kind == ColliderShape::Box ? cr.half : Vector3(cr.radius, 0, 0);
        if (cr.fixed && dims != cr.fixedDims) m.DropFixed(cr);
        if (!cr.fixed) {
            cr.fixedDims = dims;
            cr.fixedPos = cr.wpos;
            cr.fixedRot = cr.wrot;
            cr.fixedShape = MakeShape(cr);
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, cr.fixedShape.get());
            info.m_startWorldTransform = ToBt(cr.wpos, cr.wrot);
            cr.fixed = std::make_unique<btRigidBody>(info);
            cr.fixed->setUserIndex(kStaticTag);
            cr.fixed->setFriction(kFriction);
            cr.fixed->setUserPointer(&cr);
            world.addRigidBody(cr.fixed.get());
        } else {
            if (cr.fixedPos != cr.wpos || cr.fixedRot != cr.wrot) {
                cr.fixedPos = cr.wpos;
                cr.fixedRot = cr.wrot;
                cr.fixed->setWorldTransform(ToBt(cr.wpos, cr.wrot));
                world.updateSingleAabb(cr.fixed.get());
            }
        }
    }

    // Joints follow their connected body field.
    for (auto& jp : m.joints) {
        JointRec& jr = *jp;
        Joint& j = *jr.j;
        BodyRec* a = m.Find(j.GetComponent<Rigidbody>());
        BodyRec* b = m.Find(j.connectedBody.get());
        const bool want = a != nullptr && b != nullptr && a != b;
        if (want && jr.c && jr.a == a && jr.b == b) continue;
        if (!want && !jr.c) continue;
        m.DropConstraint(jr);
        if (!want) continue;
        const Vector3 s = WorldPose(j.transform()).s;
        const btTransform frameA(btQuaternion::getIdentity(), ToBt(Vector3::Scale(s, j.anchor)));
        const btTransform frameB =
            b->body->getWorldTransform().inverse() * a->body->getWorldTransform() * frameA;
        if (j.kind() == JointKind::Fixed) {
            jr.c = std::make_unique<btFixedConstraint>(*a->body, *b->body, frameA, frameB);
        } else {
            const auto& cj = static_cast<const ConfigurableJoint&>(j);
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, *b->body, frameA, frameB);
            // Locked: lower == upper; free: lower > upper.
            auto range = [](ConfigurableJointMotion mo, float lo, float hi, float& outLo, float& outHi) {
                if (mo == ConfigurableJointMotion::Locked) {
                    outLo = outHi = 0;
                } else if (mo == ConfigurableJointMotion::Free) {
                    outLo = 1;
                    outHi = -1;
                } else {
                    outLo = lo;
                    outHi = hi;
                }
            };
            const float L = std::fabs(cj.linearLimit);
            btVector3 llo, lhi, alo, ahi;
            float lo = 0, hi = 0;
            range(cj.xMotion, -L, L, lo, hi);
            llo.setX(lo), lhi.setX(hi);
            range(cj.yMotion, -L, L, lo, hi);
            llo.setY(lo), lhi.setY(hi);
            range(cj.zMotion, -L, L, lo, hi);
            llo.setZ(lo), lhi.setZ(hi);
            const float d = (std::numbers::pi_v<float> / 180.0f);
            range(cj.angularXMotion, cj.lowAngularXLimit * d, cj.highAngularXLimit * d, lo, hi);
            alo.setX(lo), ahi.setX(hi);
            range(cj.angularYMotion, -std::fabs(cj.angularYLimit) * d, std::fabs(cj.angularYLimit) * d, lo,
                  hi);
            alo.setY(lo), ahi.setY(hi);
            range(cj.angularZMotion, -std::fabs(cj.angularZLimit) * d, std::fabs(cj.angularZLimit) * d, lo,
                  hi);
            alo.setZ(lo), ahi.setZ(hi);
            c->setLinearLowerLimit(llo);
            c->setLinearUpperLimit(lhi);
            c->setAngularLowerLimit(alo);
            c->setAngularUpperLimit(ahi);
            jr.c = std::move(c);
        }
        world.addConstraint(jr.c.get(), !j.enableCollision);
        jr.a = a;
        jr.b = b;
        j.joined_ = true;
    }
}

// ---------------------------------------------------------------------------- overlap tests

namespace {

void FinishShape(ColRec& cr) {
    // The rotation's matrix columns are the box axes.
    const Quaternion& q = cr.wrot;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    cr.axis[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    cr.axis[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    cr.axis[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    Vector3 e = cr.half;
    if (cr.kind == ColliderShape::Box) {
        for (int k = 0; k < 3; ++k) {
            e[k] = std::fabs(cr.axis[0][k]) * cr.half.x + std::fabs(cr.axis[1][k]) * cr.half.y +
                   std::fabs(cr.axis[2][k]) * cr.half.z;
        }
    }
    cr.lo = cr.wpos - e;
    cr.hi = cr.wpos + e;
}

bool AabbOverlap(const ColRec& a, const ColRec& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y && a.lo.z < b.hi.z &&
           b.lo.z < a.hi.z;
}

bool SphereBox(const ColRec& s, const ColRec& b) {
    const Vector3 d = s.wpos - b.wpos;
    float dist2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float t = Vector3::Dot(d, b.axis[i]);
        const float h = b.half[i];
        const float excess = t > h ? t - h : (t < -h ? -h - t : 0.0f);
        dist2 += excess * excess;
    }
    return dist2 < s.radius * s.radius;
}

// Separating-axis test of two oriented boxes.
bool BoxBox(const ColRec& a, const ColRec& b) {
    float R[3][3], AR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            AR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    const Vector3 d = b.wpos - a.wpos;
    const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    const Vector3& ea = a.half;
    const Vector3& eb = b.half;
    for (int i = 0; i < 3; ++i) {
        const float rb = eb.x * AR[i][0] + eb.y * AR[i][1] + eb.z * AR[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea.x * AR[0][j] + ea.y * AR[1][j] + ea.z * AR[2][j];
        const float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) >= ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * AR[i2][j] + ea[i2] * AR[i1][j];
            const float rb = eb[j1] * AR[i][j2] + eb[j2] * AR[i][j1];
            const float tt = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tt) >= ra + rb) return false;
        }
    }
    return true;
}

bool Overlap(const ColRec& a, const ColRec& b) {
    if (!AabbOverlap(a, b)) return false;
    const bool sa = a.kind == ColliderShape::Sphere, sb = b.kind == ColliderShape::Sphere;
    if (sa && sb) {
        const float r = a.radius + b.radius;
        return (a.wpos - b.wpos).sqrMagnitude() < r * r;
    }
    if (sa) return SphereBox(a, b);
    if (sb) return SphereBox(b, a);
    return BoxBox(a, b);
}

// Calls fn on each component of go that overrides one of hookBits, while go stays alive and active.
template <class Fn>
void EachReceiver(Ref<SceneObject> go, unsigned hookBits, Fn&& fn) {
    for (std::size_t i = 0;; ++i) {
        SceneObject* g = go.get();
        if (g == nullptr || g->destroying() || !g->activeInHierarchy() || i >= g->components().size()) return;
        Component* c = g->components()[i].get();
        const TypeInfo* ti = c->typeInfo();
        if (c->destroying() || ti == nullptr || (ti->hooks & hookBits) == 0) continue;
        if (!fn(c)) return;
    }
}

// To the collider's object and, when different, its body's object.
void DeliverTrigger(Engine& engine, TriggerPhase phase, const Ref<Collider>& self,
                    const Ref<SceneObject>& bodyObj, const Ref<Collider>& other) {
    Collider* s = self.get();
    if (s == nullptr || other.get() == nullptr) return;
    auto call = [&](Component* c) {
        Collider* o = other.get();
        if (o == nullptr) return false;
        switch (phase) {
            case TriggerPhase::Enter:
                engine.Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*o); });
                break;
            case TriggerPhase::Stay:
                engine.Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(*o); });
                break;
            case TriggerPhase::Exit:
                engine.Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(*o); });
                break;
        }
        return true;
    };
    SceneObject* own = s->sceneObject();
    SceneObject* body = bodyObj.get();
    EachReceiver(own, kHookTrigger, call);
    if (body != nullptr && body != own) EachReceiver(body, kHookTrigger, call);
}

void DeliverContact(Engine& engine, const ContactSide& self, const ContactSide& other, Vector3 point,
                    Vector3 normal) {
    Collider* selfCol = self.col.get();
    Collider* otherCol = other.col.get();
    if (selfCol == nullptr || otherCol == nullptr) return;
    Collision col;
    col.collider = otherCol;
    col.rigidbody = other.rb.get();
    col.gameObject = otherCol->sceneObject();
    col.relativeVelocity = self.vel - other.vel;
    col.contactPoint = point;
    col.contactNormal = normal;
    auto call = [&](Component* c) {
        if (other.col.get() == nullptr) return false;
        engine.Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
        return true;
    };
    SceneObject* own = selfCol->sceneObject();
    Rigidbody* rb = self.rb.get();
    SceneObject* body = rb == nullptr ? nullptr : rb->sceneObject();
    EachReceiver(own, kHookCollision, call);
    if (body != nullptr && body != own) EachReceiver(body, kHookCollision, call);
}

bool PairLess(const TriggerPair& x, const TriggerPair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
bool ContactLess(const ContactPair& x, const ContactPair& y) {
    return x.a.id != y.a.id ? x.a.id < y.a.id : x.b.id < y.b.id;
}

}  // namespace

// ---------------------------------------------------------------------------- step

void PhysicsWorld::Step(double dt) {
    const std::uint64_t t0 = NowNs();
    Sync();
    Impl& m = *impl_;
    for (auto& b : m.bodies) b->preVel = FromBt(b->body->getLinearVelocity());

    const std::uint64_t t1 = NowNs();
    m.world->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    const std::uint64_t t2 = NowNs();
    bulletNs_ += t2 - t1;
    ++steps_;

    for (auto& bp : m.bodies) {
        BodyRec& b = *bp;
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
            const Pose back = WorldPose(tr);
            b.pos = back.p;
            b.rot = back.q;
        }
    }

    // Shapes in the world after the step.
    for (auto& cp : m.colliders) {
        ColRec& cr = *cp;
        if (const BodyRec* o = cr.owner) {
            cr.wpos = o->worldPos + o->worldRot * cr.localPos;
            cr.wrot = o->worldRot * cr.localRot;
        }
        FinishShape(cr);
    }

    // Trigger pairs of this step against the last one's.
    m.nextPairs.clear();
    const std::size_t n = m.colliders.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ColRec& t = *m.colliders[i];
        if (!t.trigger) continue;
        for (std::size_t k = 0; k < n; ++k) {
            if (k == i) continue;
            const ColRec& c = *m.colliders[k];
            if (c.trigger && k < i) continue;  // found from the other trigger
            if (t.owner == nullptr && c.owner == nullptr) continue;
            if (t.owner == c.owner) continue;
            if (!Overlap(t, c)) continue;
            const bool tFirst = t.id < c.id;
            const ColRec& x = tFirst ? t : c;
            const ColRec& y = tFirst ? c : t;
            TriggerPair p;
            p.a = x.id;
            p.b = y.id;
            p.ca = x.c;
            p.cb = y.c;
            if (x.owner != nullptr) p.ba = x.owner->rb->sceneObject();
            if (y.owner != nullptr) p.bb = y.owner->rb->sceneObject();
            m.nextPairs.push_back(p);
        }
    }
    std::sort(m.nextPairs.begin(), m.nextPairs.end(), PairLess);
    m.triggerEvents.clear();
    {
        std::size_t i = 0, k = 0;
        while (i < m.pairs.size() || k < m.nextPairs.size()) {
            if (k == m.nextPairs.size() || (i < m.pairs.size() && PairLess(m.pairs[i], m.nextPairs[k]))) {
                m.triggerEvents.push_back({TriggerPhase::Exit, m.pairs[i++]});
            } else if (i == m.pairs.size() || PairLess(m.nextPairs[k], m.pairs[i])) {
                m.triggerEvents.push_back({TriggerPhase::Enter, m.nextPairs[k++]});
            } else {
                m.triggerEvents.push_back({TriggerPhase::Stay, m.nextPairs[k]});
                ++i;
                ++k;
            }
        }
    }
    std::swap(m.pairs, m.nextPairs);

    // New contacts between bodies, from Bullet's manifolds.
    m.nextContacts.clear();
    const int manifolds = m.dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* pm = m.dispatcher->getManifoldByIndexInternal(i);
        int best = -1;
        for (int c = 0; c < pm->getNumContacts(); ++c) {
            if (pm->getContactPoint(c).getDistance() <= 0.001f &&
                (best < 0 || pm->getContactPoint(c).getDistance() < pm->getContactPoint(best).getDistance()))
                best = c;
        }
        if (best < 0) continue;
        const btManifoldPoint& pt = pm->getContactPoint(best);
        auto side = [](const btCollisionObject* o, int childIndex) {
            ContactSide s;
            if (o->getUserIndex() == kBodyTag) {
                const auto* b = static_cast<const BodyRec*>(o->getUserPointer());
                s.id = b->id;
                s.rb = b->rb;
                s.vel = b->preVel;
                ColRec* col = nullptr;
                if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->children.size())
                    col = b->children[static_cast<std::size_t>(childIndex)];
                for (std::size_t k = 0; col == nullptr && k < b->children.size(); ++k) col = b->children[k];
                if (col != nullptr) s.col = col->c;
            } else if (o->getUserIndex() == kStaticTag) {
                const auto* cr = static_cast<const ColRec*>(o->getUserPointer());
                s.id = cr->id;
                s.col = cr->c;
            }
            return s;
        };
        ContactPair cp;
        cp.a = side(pm->getBody0(), pt.m_index0);
        cp.b = side(pm->getBody1(), pt.m_index1);
        if (cp.a.id == 0 || cp.b.id == 0) continue;
        cp.point = FromBt(pt.getPositionWorldOnB());
        cp.normal = FromBt(pt.m_normalWorldOnB);
        if (cp.b.id < cp.a.id) {
            std::swap(cp.a, cp.b);
            cp.point = FromBt(pt.getPositionWorldOnA());
            cp.normal = -cp.normal;
        }
        m.nextContacts.push_back(cp);
    }
    std::sort(m.nextContacts.begin(), m.nextContacts.end(), ContactLess);
    m.nextContacts.erase(std::unique(m.nextContacts.begin(), m.nextContacts.end(),
                                     [](const ContactPair& x, const ContactPair& y) {
                                         return x.a.id == y.a.id && x.b.id == y.b.id;
                                     }),
                         m.nextContacts.end());
    m.newContacts.clear();
    {
        std::size_t i = 0;
        for (const ContactPair& c : m.nextContacts) {
            while (i < m.contacts.size() && ContactLess(m.contacts[i], c)) ++i;
            if (i < m.contacts.size() && !ContactLess(c, m.contacts[i])) continue;
            m.newContacts.push_back(c);
        }
    }
    std::swap(m.contacts, m.nextContacts);

    // Callbacks last, from our own lists: they may change anything, Bullet included.
    for (std::size_t i = 0; i < m.triggerEvents.size(); ++i) {
        const TriggerEvent e = m.triggerEvents[i];
        DeliverTrigger(engine_, e.phase, e.pair.ca, e.pair.ba, e.pair.cb);
        DeliverTrigger(engine_, e.phase, e.pair.cb, e.pair.bb, e.pair.ca);
    }
    for (std::size_t i = 0; i < m.newContacts.size(); ++i) {
        const ContactPair c = m.newContacts[i];
        DeliverContact(engine_, c.a, c.b, c.point, c.normal);
        DeliverContact(engine_, c.b, c.a, c.point, -c.normal);
    }
    stepNs_ += NowNs() - t0;
}

}  // namespace furrow
