#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Hides the on-screen steering-wheel control in the two levels that are ridden without it.
class horseControlChecker : public Component {
public:
    Ref<SceneObject> steeringControl;

    void OnStart() override;

    static void Register(Registry& r);
};

}  // namespace furrow
