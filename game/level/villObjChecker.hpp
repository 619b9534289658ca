#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// Shows village objects only near the player: checked 2 s after start, then every 5 s.
class villObjChecker : public Component {
public:
    Ref<GameObject> animals;
    Ref<GameObject> house1;
    Ref<GameObject> house2;
    Ref<GameObject> tractor;

    void Start() override;

    void Checker();

    static void Register(Registry& r);
};

}  // namespace furrow
