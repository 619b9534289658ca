#pragma once
#include "engine/physics/Joint.hpp"

namespace furrow {

class Registry;

// Holds the connected body rigidly in place relative to this one.
class FixedJoint final : public Joint {
public:
    JointKind kind() const override { return JointKind::Fixed; }

    static void Register(Registry& r);
};

}  // namespace furrow
