#pragma once
#include <string>

#include "kit/vehicle/VehicleHooks.hpp"

namespace furrow {

// The game's rules on the vehicle kit's hook points: body by colour, the current vehicle and
// the engine rule at vehicle start; no engine-like effects in horse levels; the four driving
// buttons hidden in the corn picking level; the brake button's place; the camera button's click.
class LevelVehicleHooks final : public VehicleHooks {
public:
    void OnVehicleStart(VehicleController& vehicle) override;
    bool SkipEngineEffects(VehicleController& vehicle, VehicleEffect effect) override;
    void OnMobileControlsStart(MobileControls& controls) override;
    Vector3 BrakeButtonPosition(SteeringMode mode, Vector3 kitDefault) override;
    void AfterChangeView() override;

    // The vehicles that start with their engine running, by object name: the five tractors
    // that carry an implement and the horse.
    static bool StartsRunning(const std::string& objectName);

    // Installs the game's hooks for the whole process (idempotent).
    static void Install();
};

}  // namespace furrow
