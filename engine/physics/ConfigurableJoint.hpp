#pragma once
#include "engine/physics/Joint.hpp"

namespace furrow {

class Registry;

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

// Each of the six axes (of this object's local frame) locked, limited or free.
class ConfigurableJoint final : public Joint {
public:
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    // Limited linear axes move within +-linearLimit metres; angular limits are degrees.
    float linearLimit = 0;
    float lowAngularXLimit = 0;
    float highAngularXLimit = 0;
    float angularYLimit = 0;
    float angularZLimit = 0;

    JointKind kind() const override { return JointKind::Configurable; }

    static void Register(Registry& r);
};

}  // namespace furrow
