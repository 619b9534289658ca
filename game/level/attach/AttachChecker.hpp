#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;
class GameController;

// On the plain vehicle: touching an attach point holds the vehicle, fades out and, 3 s later,
// swaps in the prebuilt variant that carries the implement; 1 s after that the go-to-land panel.
class AttachChecker : public Component {
public:
    Ref<SceneObject> gotoLandInst;

    void OnTriggerEnter(Collider& other) override;

    void instPanel();
    void gotitGotoLandBtnftn();

    static void Register(Registry& r);

private:
    void changingTractorWithCult();
    void changingTractorWithSprayer();
    void changingTractorWithSeedDrill();
    void changingTractorWithTrolly();
    void changingTractorWithWater();
    void changingHorseWithCartHorse();
    // Hides the attach point, swaps in the variant through the given switch, fades in.
    void Swap(void (GameController::*showVariant)(), bool tractor);

    Ref<SceneObject> tempObject;
};

}  // namespace furrow
