#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows and hides the seed effect while the implement works the field.
class seedEffect : public Component {
public:
    Ref<SceneObject> seedLand;

    static inline Ref<seedEffect> instance;

    void OnStart() override;

    void landSeedActive();
    void landSeedDeactive();

    static void Register(Registry& r);
};

}  // namespace furrow
