/*
 * Keeps a record for each registered body, collider and joint, and owns the Bullet objects made
 * from them. Adding a component only stores a record and, for bodies and colliders, marks the
 * topology dirty; Bullet is brought in line later by Sync. Removing one drops its Bullet objects
 * at once, after whatever refers to them. Teardown empties the Bullet side but leaves the records,
 * from which a new world can be filled.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

// ---------------------------------------------------------------------------- state

BodyRecord* PhysicsWorld::Impl::FindOwner(const Collider* c) const {
    // Walks up from the collider's own object, so the nearest registered body wins: with bodies on
    // both a parent and its child, a collider on the child belongs to the child's. Null means that
    // no body owns it.
    for (const SceneObject* g = c->sceneObject(); g != nullptr; g = g->parent()) {
        for (const auto& b : bodies)
            if (b->rb->sceneObject() == g) return b.get();
    }
    return nullptr;
}

void PhysicsWorld::Impl::DropFixed(ColliderRecord& cr) {
    if (cr.fixed) {
        // Bodies may have been resting on this collider, so they must not sleep on once it is
        // gone.
        wakeAll = true;
        // The Bullet body points to its shape and the world to the body, so they go in the order
        // world entry, body, shape.
        if (world) world->removeRigidBody(cr.fixed.get());
        cr.fixed.reset();
        cr.fixedShape.reset();
    }
}

void PhysicsWorld::Impl::DropBody(BodyRecord& br) {
    // Entries point to this record, which may be erased next. The action objects belong to the
    // caller and are not deleted.
    std::erase_if(actions, [&br](const auto& a) { return a.second == &br; });
    br.actions = 0;
    // Constraints refer to the Bullet body, so they must go before it does.
    joints.Release(br, world.get());
    if (br.body) {
        wakeAll = true;
        if (br.inWorld && world) world->removeRigidBody(br.body.get());
        br.inWorld = false;
        br.body.reset();
    }
    br.rb->body_ = nullptr;
    br.shape.reset();
    br.childShapes.clear();
    br.children.clear();
    br.members.clear();
    br.shapeDirty = true;
    // Here and below, -1 marks the applied values as unknown, so that they are set again on the
    // next Bullet body.
    br.mass = -1;
    br.constraints = -1;
    br.drag = br.angularDrag = -1;
    // The colliders outlive the body; they are left unresolved so that an owner is looked for
    // again, perhaps a body further up.
    for (auto& cr : colliders) {
        if (cr->owner == &br) {
            cr->owner = nullptr;
            cr->resolved = false;
        }
    }
    topologyDirty = true;
}

void PhysicsWorld::Impl::Teardown() {
    joints.ReleaseAll(world.get());
    for (auto& br : bodies) DropBody(*br);
    for (auto& cr : colliders) {
        DropFixed(*cr);
        cr->owner = nullptr;
        cr->resolved = false;
    }
    // The world uses the broadphase and dispatcher through plain pointers, so it goes first.
    world.reset();
    broadphase.reset();
    dispatcher.reset();
    // The collision configuration's pools and the solver's lists are kept for the next world: made
    // anew they cost more than a small scene's whole load. Both are empty once the world is gone.
    triggers.Clear();
    // Otherwise a pair that touched in the old world could pass for a resting contact in the new
    // one and get no callback.
    contacts.Clear();
}

// ---------------------------------------------------------------------------- life

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    // Components enabled before the world existed join now, in tree order.
    for (SceneObject* root : engine_.Roots()) {
        root->ForEachComponentInChildren(
            [this](Component* c) {
                // Components skipped here can still join later, as a joint does in its OnEnable.
                if (!c->activeAndEnabled() || c->destroying()) return;
                if (auto* rb = dynamic_cast<Rigidbody*>(c)) Add(rb);
                if (auto* col = dynamic_cast<Collider*>(c)) Add(col);
                if (auto* j = dynamic_cast<Joint*>(c)) Add(j);
            },
            false);
    }
}

// Teardown needs the components behind the records, so it runs first. Clearing world_ then keeps
// components that outlive this world from calling back into it.
PhysicsWorld::~PhysicsWorld() {
    impl_->Teardown();
    for (auto& b : impl_->bodies) b->rb->world_ = nullptr;
    for (auto& c : impl_->colliders) c->c->world_ = nullptr;
    impl_->joints.DetachAll();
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

// Works before a Bullet world exists too, as gravity_ keeps the value.
void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    if (impl_->world) impl_->world->setGravity(ToBt(g));
    for (auto& b : impl_->bodies) b->mass = -1;  // re-applies each body's own gravity
}

// Sets a flag and no more, so components that unregister during the unload still find their
// records.
void PhysicsWorld::OnSceneUnloading() { impl_->resetPending = true; }

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
// A body whose Bullet side is not built yet counts as not awake.
std::size_t PhysicsWorld::awakeBodyCount() const {
    return static_cast<std::size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                                                  [](const auto& b) { return b->body && b->body->isActive(); }));
}
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::triggerPairCount() const { return impl_->triggers.pairCount(); }

// Sync may build or replace the world, so callers should not keep the pointer past a change of
// worldGeneration().
btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    Sync();
    return impl_->world.get();
}

// Null when rb is not registered with this world or has no Bullet body.
btRigidBody* PhysicsWorld::BulletBody(Rigidbody& rb) {
    Sync();
    BodyRecord* b = impl_->Find(&rb);
    return b == nullptr ? nullptr : b->body.get();
}

// ---------------------------------------------------------------------------- registration

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->world_ == this) return;
    auto rec = std::make_unique<BodyRecord>();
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
        BodyRecord& br = **it;
        // The velocities live in the Bullet body, so they are copied to the component before
        // DropBody destroys it.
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
    auto rec = std::make_unique<ColliderRecord>();
    rec->c = c;
    rec->id = c->Id();
    rec->order = ++impl_->colliderOrder;
    impl_->colliders.push_back(std::move(rec));
    c->world_ = this;
    impl_->topologyDirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->world_ != this) return;
    auto& v = impl_->colliders;
    auto it = std::find_if(v.begin(), v.end(), [c](const auto& r) { return r->c == c; });
    if (it != v.end()) {
        ColliderRecord& cr = **it;
        // The child entry is set to null rather than erased: the others must keep their places,
        // since ContactTracker looks them up by Bullet's child index.
        if (BodyRecord* o = cr.owner) {
            o->shapeDirty = true;
            for (auto& ch : o->children)
                if (ch == &cr) ch = nullptr;
            std::erase(o->members, &cr);
        }
        impl_->DropFixed(cr);
        impl_->triggers.Remove(cr);
        v.erase(it);
    }
    c->world_ = nullptr;
    impl_->topologyDirty = true;
}

// Remove returns early for a collider that has already left, but its id is still cleared from the
// triggers.
void PhysicsWorld::Forget(Collider* c) {
    Remove(c);
    impl_->triggers.Forget(c->Id());
}

// Needs no dirty mark, because JointSet::Sync goes through all joints each time it runs.
void PhysicsWorld::Add(Joint* j) {
    if (j->world_ == this) return;
    impl_->joints.Add(j);
    j->world_ = this;
}

void PhysicsWorld::Remove(Joint* j) {
    if (j->world_ != this) return;
    impl_->joints.Remove(j, impl_->world.get());
    j->world_ = nullptr;
}

// Sync first, so that a body just enabled has its record and Bullet body. The record counts its
// actions; adding the same action twice makes two entries, each needing its own RemoveAction.
void PhysicsWorld::AddAction(btActionInterface* action, Rigidbody& rb) {
    Sync();
    BodyRecord* b = impl_->Find(&rb);
    if (b == nullptr || action == nullptr) return;
    impl_->actions.emplace_back(action, b);
    ++b->actions;
    b->Wake();
}

void PhysicsWorld::RemoveAction(btActionInterface* action) {
    auto& v = impl_->actions;
    auto it = std::find_if(v.begin(), v.end(), [action](const auto& a) { return a.first == action; });
    if (it == v.end()) return;
    // Read before the erase, which invalidates the iterator.
    BodyRecord* b = it->second;
    v.erase(it);
    --b->actions;
    b->Wake();
}

}  // namespace furrow
