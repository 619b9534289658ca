#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The bag unloading point: the vehicle stops, the screen fades, the bags leave the cart, and a
// panel sends the player to the detach zone, which it switches on.
class removeBags : public Component {
public:
    Ref<SceneObject> cartBags;
    Ref<SceneObject> instrPanel;
    Ref<SceneObject> DetachTrig;
    Ref<SceneObject> bagsTrig;

    void OnTriggerEnter(Collider& other) override;

    void gotItButtonFtn();

    static void Register(Registry& r);

private:
    void instPanel();
};

}  // namespace furrow
