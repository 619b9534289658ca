#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Hides driving buttons that corn runs do not use, 1 s after start.
class ifcorn : public Component {
public:
    Ref<SceneObject> EngineOnBtn;
    Ref<SceneObject> EngineOffBtn;
    Ref<SceneObject> up;
    Ref<SceneObject> down;
    Ref<SceneObject> cam;
    Ref<SceneObject> changeControlBtn;

    void OnStart() override;

    void close();

    static void Register(Registry& r);
};

}  // namespace furrow
