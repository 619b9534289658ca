#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The intro camera: drifts toward a point, a fifth of the rest per second, until the intro stops it.
class camFly : public Component {
public:
    Ref<Transform> pos1;
    Ref<Transform> tempPos;
    bool camFollow = false;

    static inline Ref<camFly> instance;

    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
