#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Hides driving buttons that corn runs do not use, 1 s after start.
class ifcorn : public Component {
public:
    Ref<GameObject> EngineOnBtn;
    Ref<GameObject> EngineOffBtn;
    Ref<GameObject> up;
    Ref<GameObject> down;
    Ref<GameObject> cam;
    Ref<GameObject> changeControlBtn;

    void Start() override;

    void close();

    static void Register(Registry& r);
};

}  // namespace furrow
