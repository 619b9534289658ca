/*
 * Passes one registry to the Register method of the physics component types, so a single call
 * makes them all known to it. Joint goes in ahead of the two types derived from it.
 */
#include "engine/EngineTypes.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace furrow {

void RegisterPhysicsTypes(Registry& r) {
    Rigidbody::Register(r);
    Collider::Register(r);
    BoxCollider::Register(r);
    SphereCollider::Register(r);
    Joint::Register(r);
    ConfigurableJoint::Register(r);
    FixedJoint::Register(r);
}

}  // namespace furrow
