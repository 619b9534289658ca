/*
 * Registers FixedJoint with the three fields it inherits from Joint; it has no limits or settings
 * of its own.
 */
#include "engine/physics/FixedJoint.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

void FixedJoint::Register(Registry& r) {
    r.Type<FixedJoint>("FixedJoint")
        .Field("connectedBody", &FixedJoint::connectedBody)
        .Field("anchor", &FixedJoint::anchor)
        .Field("enableCollision", &FixedJoint::enableCollision);
}

}  // namespace furrow
