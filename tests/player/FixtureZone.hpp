#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

// A trigger zone: shows Reached when something enters it.
class FixtureZone : public Component {
public:
    Ref<SceneObject> Reached;

    void OnTriggerEnter(Collider& other) override;

    static void Register(Registry& r);
};

}  // namespace furrow
