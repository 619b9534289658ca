#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows and hides the watering effect; stops the tank's water fall 2 s after asked.
class waterEffect : public Component {
public:
    Ref<SceneObject> waterLand;
    Ref<SceneObject> waterFall;

    static inline Ref<waterEffect> instance;

    void OnStart() override;

    void landWaterActive();
    void landWaterDeactive();
    void tankWaterDeactive();
    void justDelay();

    static void Register(Registry& r);
};

}  // namespace furrow
