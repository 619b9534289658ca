#pragma once
#include "engine/core/Core.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"

namespace furrow {

class Registry;

// On a vehicle variant whose implement hangs on a joint: releases it. Scenes whose name carries
// "water" hold their implement on the fixed joint.
class backBodyDetach : public Component {
public:
    Ref<ConfigurableJoint> joint;
    Ref<FixedJoint> fixJoint;

    // The last one enabled.
    static inline Ref<backBodyDetach> instance;

    void OnEnable() override;

    void detachBody();

    static void Register(Registry& r);
};

}  // namespace furrow
