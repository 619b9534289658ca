#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// On the combine's header model: eases its local Y angle toward the angle its raise and lower
// buttons set, and publishes whether it is down (crop patches count only then).
class H_headMove : public Component {
public:
    float rotationAngle = 0;
    Ref<SceneObject> harvestDownBtn;
    Ref<SceneObject> harvestUpBtn;

    static inline bool isharvestDown = false;
    static inline Ref<H_headMove> instance;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // Bound to both buttons, each with its own angle.
    void moveReeler(float angle);

    static void Register(Registry& r);

private:
    Vector3 harvestHead;
    // The last angles set and what they made.
    Vector3 madeFrom_;
    Quaternion madeRotation_;
    float madeY_ = 0;
    bool madeValid_ = false;
};

}  // namespace furrow
