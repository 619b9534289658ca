/*
 * Supplies the game's own rules to the vehicle kit. Install hands the kit one hook object, whose
 * methods decide what happens at vehicle start, at the setup of the touch controls, for optional
 * effects, for the brake button's place and after a view change. A starting vehicle takes its body
 * from the number tractorSelection worked out, and becomes the one that VehicleAdditions freezes
 * and releases.
 */
#include "game/level/vehicles/LevelVehicleHooks.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Core.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/vehicles/tractorSelection.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

namespace {

// Object names of the implement tractors (named after the variant fields of GameController)
// and of the horse.
constexpr std::array<std::string_view, 6> kRunningAtStart = {
    "tractorCultivator", "tractorTrolly", "tractorSprayer", "tractorWaterTank", "tractorSeedDrill", "HorseController",
};

constexpr Vector3 kBrakePlace{364.0f, -272.69f, 0.0f};

void Hide(const Ref<SceneObject>& button) {
    if (SceneObject* g = button.get()) g->SetActive(false);
}

}  // namespace

// The match is exact and case-sensitive; for any other name OnVehicleStart leaves engineRunning as
// it was.
bool LevelVehicleHooks::StartsRunning(const std::string& objectName) {
    return std::find(kRunningAtStart.begin(), kRunningAtStart.end(), objectName) != kRunningAtStart.end();
}

void LevelVehicleHooks::OnVehicleStart(VehicleController& vehicle) {
    if (auto* additions = vehicle.GetComponent<VehicleAdditions>()) additions->ShowBody(tractorSelection::witchCar);
    // When several vehicles start, the last one wins, and freeze and release then act on that one
    // alone.
    VehicleAdditions::instance = &vehicle;
    if (StartsRunning(vehicle.sceneObject()->name)) vehicle.engineRunning = true;
}

bool LevelVehicleHooks::SkipEngineEffects(VehicleController& /*vehicle*/, VehicleEffect /*effect*/) {
    // Every optional sound and effect step of the kit is one the horse does without.
    return SavedState::ActiveSceneHas(SavedState::Marker::horse);
}

void LevelVehicleHooks::OnMobileControlsStart(MobileControls& controls) {
    if (SavedState::ActiveSceneHas(SavedState::Marker::harvester) &&
        KeyStore::GetText(SavedState::Key::crop) == SavedState::Value::corn) {
        Hide(controls.gasButton);
        Hide(controls.leftButton);
        Hide(controls.rightButton);
        Hide(controls.brakeButton);
    }
}

Vector3 LevelVehicleHooks::BrakeButtonPosition(SteeringMode mode, Vector3 kitDefault) {
    return mode == SteeringMode::Tilt ? kitDefault : kBrakePlace;
}

void LevelVehicleHooks::AfterChangeView() { ButtonClick::PlayClick(); }

void LevelVehicleHooks::Install() {
    // A function-local static is built once and lasts until the process ends, so the pointer given
    // to the kit stays valid and a repeated call passes the same object.
    static LevelVehicleHooks hooks;
    VehicleHooks::Install(&hooks);
}

}  // namespace furrow
