#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The detach zone: a working implement driving in is offered the detach button and held; the
// go-to-garage panel's button then opens the finish trigger.
class detachChecker : public Component {
public:
    Ref<SceneObject> handPointPressDown;
    Ref<SceneObject> detachBtn;
    Ref<SceneObject> intstPanelGoGarage;
    Ref<SceneObject> levelCompTrig;
    Ref<SceneObject> farmer;
    Ref<SceneObject> cart;
    Ref<SceneObject> cartRider;
    Ref<SceneObject> backStick;
    Ref<SceneObject> backWheel1;
    Ref<SceneObject> backWheel2;
    Ref<Transform> cultivator_D;
    bool isDetaching = false;

    static inline Ref<detachChecker> instance;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void detachBtnActv();
    void detachingBtnFtn();
    void detachingCartFtn();
    void detachingBtnOtherAll();
    void gotItGarageBtnFtn();

    static void Register(Registry& r);

private:
    void makeitFalse();
};

}  // namespace furrow
