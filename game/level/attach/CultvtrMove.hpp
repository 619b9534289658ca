#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the cultivator model: eases its local Z angle toward the angle its raise and lower buttons
// set, and publishes whether it is down (field progress needs it).
class CultvtrMove : public Component {
public:
    float rotationAngle = 0;
    Ref<SceneObject> cultvatorDownBtn;
    Ref<SceneObject> cultvatorUpBtn;
    Ref<SceneObject> levelCompTrig;

    static inline bool isCultvtDown = false;

    void OnEnable() override;
    void OnFrame() override;

    void moveCultvtr(float angle);

    static void Register(Registry& r);

private:
    Vector3 cultvtr;
};

}  // namespace furrow
