#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;

// Put on a vehicle for the length of a `drive to`: notes when the physics reports the vehicle inside a
// trigger collider of the target (on it or under it), entering or already there.
class ArrivalProbe : public Component {
public:
    Ref<SceneObject> target;
    bool arrived = false;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // Not for scene files: the player adds it and takes it away again.
    static void Register(Registry& r);

private:
    void Touch(Collider& other);
};

}  // namespace furrow
