#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The scene's registry of prebuilt vehicle variants and the vehicle HUD, with the switches that
// show them. A swap is a hide of the old variant followed by a show of the new one; the switches
// never test what is shown already.
class GameController : public Component {
public:
    Ref<GameObject> Tractor;
    Ref<GameObject> TractorDriver;
    Ref<GameObject> TractorCam;
    Ref<GameObject> tractorTrolly;
    Ref<GameObject> TracTrolyDriver;
    Ref<GameObject> tractorTrollyCam;
    Ref<GameObject> tractorCultivator;
    Ref<GameObject> TracCultDriver;
    Ref<GameObject> tractorCultivatorCam;
    Ref<GameObject> tractorSprayer;
    Ref<GameObject> TracSprayDriver;
    Ref<GameObject> tractorSprayerCam;
    Ref<GameObject> tractorWaterTank;
    Ref<GameObject> TracWaterDriver;
    Ref<GameObject> tractorWaterTankCam;
    Ref<GameObject> tractorSeedDrill;
    Ref<GameObject> TracDrillDriver;
    Ref<GameObject> tractorSeedDrillCam;
    Ref<GameObject> harvester;
    Ref<GameObject> HarvesterDriver;
    Ref<GameObject> harvesterCam;
    Ref<GameObject> horseDriver;
    Ref<GameObject> horseCam;
    Ref<GameObject> horseCart;
    Ref<GameObject> farmerOnCart;
    Ref<GameObject> vehicleHud;
    Ref<GameObject> farmer;

    static inline Ref<GameController> instance;

    void Start() override;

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
    void ShowVariant(const Ref<GameObject>& vehicle, const Ref<GameObject>& driver, const Ref<GameObject>& cam);
};

}  // namespace furrow
