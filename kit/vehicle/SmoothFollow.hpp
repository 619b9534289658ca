#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;

// Keeps its camera behind and above a target, easing height and heading; runs while enabled.
class SmoothFollow : public Component {
public:
    Ref<SceneObject> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

    void OnLateFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
