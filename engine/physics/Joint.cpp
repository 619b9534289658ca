/*
 * Puts a joint into the current physics world when enabled and takes it out on disable, destroy or
 * destruction; removal clears world_, so a repeated one does nothing.
 */
#include "engine/physics/Joint.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

void Joint::Register(Registry& r) { r.Type<Joint>("Joint"); }

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Joint::OnDisable() {
    if (world_ != nullptr) world_->Remove(this);
}

void Joint::OnDestroy() {
    if (world_ != nullptr) world_->Remove(this);
}

Joint::~Joint() {
    if (world_ != nullptr) world_->Remove(this);
}

}  // namespace furrow
