#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows village objects only near the player: checked 2 s after start, then every 5 s.
class villObjChecker : public Component {
public:
    Ref<SceneObject> animals;
    Ref<SceneObject> house1;
    Ref<SceneObject> house2;
    Ref<SceneObject> tractor;

    void OnStart() override;

    void Checker();

    static void Register(Registry& r);
};

}  // namespace furrow
