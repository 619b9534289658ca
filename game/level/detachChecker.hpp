#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The detach zone: a working implement driving in is offered the detach button and held; the
// go-to-garage panel's button then opens the finish trigger.
class detachChecker : public Component {
public:
    Ref<GameObject> handPointPressDown;
    Ref<GameObject> detachBtn;
    Ref<GameObject> intstPanelGoGarage;
    Ref<GameObject> levelCompTrig;
    Ref<GameObject> farmer;
    Ref<GameObject> cart;
    Ref<GameObject> cartRider;
    Ref<GameObject> backStick;
    Ref<GameObject> backWheel1;
    Ref<GameObject> backWheel2;
    Ref<Transform> cultivator_D;
    bool isDetaching = false;

    static inline Ref<detachChecker> instance;

    void Start() override;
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
