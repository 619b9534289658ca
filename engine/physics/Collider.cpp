/*
 * Ties a collider's lifecycle to the physics world: enabling adds it, disabling removes it, and
 * destruction makes the world forget it.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

void Collider::Register(Registry& r) { r.Type<Collider>("Collider"); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Remove(this);
}

void Collider::OnDestroy() {
    // The world that holds it takes precedence over the current one.
    if (world_ != nullptr)
        world_->Forget(this);
    else if (PhysicsWorld* w = PhysicsWorld::Current())
        w->Forget(this);
}

Collider::~Collider() {
    // Covers deletion while still held by a world.
    if (world_ != nullptr) world_->Forget(this);
}

}  // namespace furrow
