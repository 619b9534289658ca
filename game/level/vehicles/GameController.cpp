/*
 * Switches the level's vehicles, drivers, cameras and shared vehicle HUD on and off for the intro,
 * the timer and other level code, which reach it through instance. Most activators go through
 * ShowVariant, which only turns things on, so whatever was active before has to be switched off
 * separately. The HUD is one object shared by every vehicle, and hiding or showing it leaves the
 * vehicles and cameras alone.
 */
#include "game/level/vehicles/GameController.hpp"

#include "kit/vehicle/Dashboard.hpp"


namespace furrow {

namespace {
constexpr float kHudHideDelay = 0.1f;
}  // namespace

void GameController::OnStart() {
    instance = this;
    // The hide is queued, not immediate, so a HUD shown within the first 0.1 s is hidden again
    // when the call runs. The name must stay the same as the one bound in Register.
    CallLater("DelayHide", kHudHideDelay);
}

void GameController::DelayHide() { vehicleHud->SetActive(false); }

// Turns on the HUD and one set of vehicle, driver and camera. It does not look for a set that is
// already on: calling it for a second vehicle leaves the first one and its camera active unless
// the caller turns them off.
void GameController::ShowVariant(const Ref<SceneObject>& vehicle, const Ref<SceneObject>& driver,
                                 const Ref<SceneObject>& cam) {
    vehicleHud->SetActive(true);
    vehicle->SetActive(true);
    driver->SetActive(true);
    cam->SetActive(true);
}

// Points the dashboard at the cultivator tractor, whichever vehicle is active, so it belongs only
// with that variant. A scene without a dashboard is left as it is.
void GameController::BindDashboard() {
    // The scene's one dashboard, hidden or not.
    if (Dashboard* dash = FindAnyOfType<Dashboard>(true)) dash->BindVehicle(tractorCultivator.get());
}

// The set shown here is the one that deActiveTractor and deActiveUiAndTractor turn off again.
void GameController::activeTractorOnly() { ShowVariant(Tractor, TractorDriver, TractorCam); }

// The horse has no separate vehicle object to switch, only a driver and a camera, so ShowVariant
// does not fit.
void GameController::activeHorseMan() {
    vehicleHud->SetActive(true);
    horseDriver->SetActive(true);
    horseCam->SetActive(true);
}

void GameController::activeTractorTrolly() { ShowVariant(tractorTrolly, TracTrolyDriver, tractorTrollyCam); }

// The one activator that binds the dashboard; the others leave its binding untouched. The tractor
// is switched on before it is bound.
void GameController::activeTractorCultivator() {
    ShowVariant(tractorCultivator, TracCultDriver, tractorCultivatorCam);
    BindDashboard();
}

void GameController::activeTractorSprayer() { ShowVariant(tractorSprayer, TracSprayDriver, tractorSprayerCam); }

void GameController::activeTractorWaterTank() {
    ShowVariant(tractorWaterTank, TracWaterDriver, tractorWaterTankCam);
}

void GameController::activeTractorSeedDrill() {
    ShowVariant(tractorSeedDrill, TracDrillDriver, tractorSeedDrillCam);
}

void GameController::activeHarvester() { ShowVariant(harvester, HarvesterDriver, harvesterCam); }

// Swaps the rider for the farmer on the cart. No camera is touched, so the one turned on by
// activeHorseMan stays in use.
void GameController::activeCart() {
    horseCart->SetActive(true);
    farmerOnCart->SetActive(true);
    vehicleHud->SetActive(true);
    horseDriver->SetActive(false);
}

// Turns off the tractor's camera too, so the next activator has to supply a camera as well as the
// HUD.
void GameController::deActiveUiAndTractor() {
    TractorCam->SetActive(false);
    vehicleHud->SetActive(false);
    Tractor->SetActive(false);
    TractorDriver->SetActive(false);
}

// The same as deActiveUiAndTractor but without the HUD, which keeps its current state while
// vehicles change.
void GameController::deActiveTractor() {
    TractorCam->SetActive(false);
    Tractor->SetActive(false);
    TractorDriver->SetActive(false);
}

// LevelsTimer hides the HUD with this while the video dialog is open; the vehicle and its camera
// stay active behind it.
void GameController::deActivateUI() { vehicleHud->SetActive(false); }

// Shows the HUD whatever its state was before. Calls are not counted, so a single one undoes any
// number of deActivateUI calls.
void GameController::ActivateUI() { vehicleHud->SetActive(true); }

void GameController::Register(Registry& r) {
    r.Type<GameController>("GameController")
        .Field("Tractor", &GameController::Tractor)
        .Field("TractorDriver", &GameController::TractorDriver)
        .Field("TractorCam", &GameController::TractorCam)
        .Field("tractorTrolly", &GameController::tractorTrolly)
        .Field("TracTrolyDriver", &GameController::TracTrolyDriver)
        .Field("tractorTrollyCam", &GameController::tractorTrollyCam)
        .Field("tractorCultivator", &GameController::tractorCultivator)
        .Field("TracCultDriver", &GameController::TracCultDriver)
        .Field("tractorCultivatorCam", &GameController::tractorCultivatorCam)
        .Field("tractorSprayer", &GameController::tractorSprayer)
        .Field("TracSprayDriver", &GameController::TracSprayDriver)
        .Field("tractorSprayerCam", &GameController::tractorSprayerCam)
        .Field("tractorWaterTank", &GameController::tractorWaterTank)
        .Field("TracWaterDriver", &GameController::TracWaterDriver)
        .Field("tractorWaterTankCam", &GameController::tractorWaterTankCam)
        .Field("tractorSeedDrill", &GameController::tractorSeedDrill)
        .Field("TracDrillDriver", &GameController::TracDrillDriver)
        .Field("tractorSeedDrillCam", &GameController::tractorSeedDrillCam)
        .Field("harvester", &GameController::harvester)
        .Field("HarvesterDriver", &GameController::HarvesterDriver)
        .Field("harvesterCam", &GameController::harvesterCam)
        .Field("horseDriver", &GameController::horseDriver)
        .Field("horseCam", &GameController::horseCam)
        .Field("horseCart", &GameController::horseCart)
        .Field("farmerOnCart", &GameController::farmerOnCart)
        .Field("vehicleHud", &GameController::vehicleHud)
        .Field("farmer", &GameController::farmer)
        .Method("DelayHide", &GameController::DelayHide)
        .Method("activeTractorOnly", &GameController::activeTractorOnly)
        .Method("activeHorseMan", &GameController::activeHorseMan)
        .Method("activeTractorTrolly", &GameController::activeTractorTrolly)
        .Method("activeTractorCultivator", &GameController::activeTractorCultivator)
        .Method("activeTractorSprayer", &GameController::activeTractorSprayer)
        .Method("activeTractorWaterTank", &GameController::activeTractorWaterTank)
        .Method("activeTractorSeedDrill", &GameController::activeTractorSeedDrill)
        .Method("activeHarvester", &GameController::activeHarvester)
        .Method("activeCart", &GameController::activeCart)
        .Method("deActiveUiAndTractor", &GameController::deActiveUiAndTractor)
        .Method("deActiveTractor", &GameController::deActiveTractor)
        .Method("deActivateUI", &GameController::deActivateUI)
        .Method("ActivateUI", &GameController::ActivateUI);
}

}  // namespace furrow
