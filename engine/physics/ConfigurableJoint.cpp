/*
 * Registers ConfigurableJoint and its fields by name: the three inherited from Joint, a motion for
 * each of the six axes, and the limits that Limited axes use.
 */
#include "engine/physics/ConfigurableJoint.hpp"

#include "engine/core/Registry.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

void ConfigurableJoint::Register(Registry& r) {
    // The inherited fields are listed again because Joint registers its name alone. A field added
    // to the class stays unknown to the registry until it gets a line here.
    r.Type<ConfigurableJoint>("ConfigurableJoint")
        .Field("connectedBody", &ConfigurableJoint::connectedBody)
        .Field("anchor", &ConfigurableJoint::anchor)
        .Field("enableCollision", &ConfigurableJoint::enableCollision)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("linearLimit", &ConfigurableJoint::linearLimit)
        .Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit)
        .Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit)
        .Field("angularYLimit", &ConfigurableJoint::angularYLimit)
        .Field("angularZLimit", &ConfigurableJoint::angularZLimit);
}

}  // namespace furrow
