#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;

// Keeps its camera on a vehicle. View 0 follows behind at distance and height, view 1 looks
// down from high above, view 2 rides on board; ChangeView steps through them.
class FollowCamera : public Component {
public:
    Ref<SceneObject> target;
    float distance = 6;
    float height = 2.5f;
    float heightDamping = 2;
    float rotationDamping = 3;
    int view = 0;
    static constexpr int kViewCount = 3;

    void ChangeView();
    void OnLateFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
