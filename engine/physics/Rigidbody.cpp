/*
 * Gives game code a body's motion and collects what it asks of that body between steps. Reads come
 * from the Bullet body once the world's sync has made one, and from stored values or the transform
 * before that. Velocities set on a non-kinematic body reach Bullet at once, while forces and
 * torques add up in pending sums that the next sync applies and clears.
 */
#include "engine/physics/Rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace furrow {

void Rigidbody::Register(Registry& r) {
    r.Type<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints);
}

Vector3 Rigidbody::velocity() const {
    return body_ != nullptr ? FromBt(body_->getLinearVelocity()) : storedVelocity_;
}

// The stored value is used when the sync creates the body or releases it from kinematic; the flag
// also makes the next sync wake it.
void Rigidbody::SetVelocity(Vector3 v) {
    storedVelocity_ = v;
    velocitySet_ = true;
    if (body_ != nullptr && !body_->isKinematicObject()) body_->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ != nullptr ? FromBt(body_->getAngularVelocity()) : storedAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    storedAngularVelocity_ = w;
    angularVelocitySet_ = true;
    if (body_ != nullptr && !body_->isKinematicObject()) body_->setAngularVelocity(ToBt(w));
}

// A transform moved by code shows here only after the next sync has carried it to the body.
Vector3 Rigidbody::position() const {
    return body_ != nullptr ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return body_ != nullptr ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    hasPending_ = true;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Scaled by the mass at the time of the call: 3 on a mass of 2 adds a force of 6.
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    hasPending_ = true;
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            pendingTorque_ += torque;
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            pendingAngularImpulse_ += torque;
            break;
    }
}

void Rigidbody::OnEnable() {
    // With no current world the component stays unregistered.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(this);
}

void Rigidbody::OnDisable() {
    if (world_ != nullptr) world_->Remove(this);
}

void Rigidbody::OnDestroy() {
    if (world_ != nullptr) world_->Remove(this);
}

Rigidbody::~Rigidbody() {
    // The world's record points back to this component, so it must be removed before the memory
    // goes.
    if (world_ != nullptr) world_->Remove(this);
}

}  // namespace furrow
