#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The scene's registry of prebuilt vehicle variants and the vehicle HUD, with the switches that
// show them. A swap is a hide of the old variant followed by a show of the new one; the switches
// never test what is shown already.
class GameController : public Component {
public:
    Ref<SceneObject> Tractor;
    Ref<SceneObject> TractorDriver;
    Ref<SceneObject> TractorCam;
    Ref<SceneObject> tractorTrolly;
    Ref<SceneObject> TracTrolyDriver;
    Ref<SceneObject> tractorTrollyCam;
    Ref<SceneObject> tractorCultivator;
    Ref<SceneObject> TracCultDriver;
    Ref<SceneObject> tractorCultivatorCam;
    Ref<SceneObject> tractorSprayer;
    Ref<SceneObject> TracSprayDriver;
    Ref<SceneObject> tractorSprayerCam;
    Ref<SceneObject> tractorWaterTank;
    Ref<SceneObject> TracWaterDriver;
    Ref<SceneObject> tractorWaterTankCam;
    Ref<SceneObject> tractorSeedDrill;
    Ref<SceneObject> TracDrillDriver;
    Ref<SceneObject> tractorSeedDrillCam;
    Ref<SceneObject> harvester;
    Ref<SceneObject> HarvesterDriver;
    Ref<SceneObject> harvesterCam;
    Ref<SceneObject> horseDriver;
    Ref<SceneObject> horseCam;
    Ref<SceneObject> horseCart;
    Ref<SceneObject> farmerOnCart;
    Ref<SceneObject> vehicleHud;
    Ref<SceneObject> farmer;

    static inline Ref<GameController> instance;

    void OnStart() override;

    void DelayHide();

    void activeTractorOnly();
    void activeHorseMan();
    void activeTractorTrolly();
    void activeTractorCultivator();
    void activeTractorSprayer();
    void activeTractorWaterTank();
    void activeTractorSeedDrill();
    void activeHarvester();
    void activeCart();
    void deActiveUiAndTractor();
    void deActiveTractor();
    void deActivateUI();
    void ActivateUI();

    static void Register(Registry& r);

private:
    // The HUD first, then the vehicle, its driver and its camera.
    void BindDashboard();
    void ShowVariant(const Ref<SceneObject>& vehicle, const Ref<SceneObject>& driver, const Ref<SceneObject>& cam);
};

}  // namespace furrow
