#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The water filling point: the tank tractor stops under it, the stream runs for 4 s, the screen
// fades out and in, and a panel sends the player to the field, whose trigger it switches on.
class fillWaterTrig : public Component {
public:
    Ref<SceneObject> instFillWater;
    Ref<SceneObject> fillTrig;  // the object whose box collider arms the point
    Ref<SceneObject> landTrig;
    Ref<SceneObject> landArrows;
    Ref<SceneObject> frontBlock;
    Ref<SceneObject> tandWaterfall;
    Ref<SceneObject> fillArrows;

    void OnTriggerEnter(Collider& other) override;

    void activeTrigWater();
    void GotItWaterFill();

    static void Register(Registry& r);

private:
    void fadeoutdelayed();
    void fadaIn();
    void panelActive();
    void SetArmed(bool on);
};

}  // namespace furrow
