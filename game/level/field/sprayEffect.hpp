#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows and hides the spray effect while the implement works the field.
class sprayEffect : public Component {
public:
    Ref<SceneObject> sprayLand;

    static inline Ref<sprayEffect> instance;

    void OnStart() override;

    void landSprayActive();
    void landSprayDeactive();

    static void Register(Registry& r);
};

}  // namespace furrow
