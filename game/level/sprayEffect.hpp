#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows and hides the spray effect while the implement works the field.
class sprayEffect : public Component {
public:
    Ref<GameObject> sprayLand;

    static inline Ref<sprayEffect> instance;

    void Start() override;

    void landSprayActive();
    void landSprayDeactive();

    static void Register(Registry& r);
};

}  // namespace furrow
