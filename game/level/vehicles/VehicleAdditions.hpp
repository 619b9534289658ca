#pragma once
#include "engine/core/Core.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

class Registry;

// The game's additions to each vehicle of the vehicle kit: its three tractor bodies, and,
// process-wide, the current vehicle and the two engine operations of the HUD. Placed on the
// vehicle object beside its VehicleController; the start rules run from the game's vehicle
// hooks (LevelVehicleHooks).
class VehicleAdditions : public Component {
public:
    Ref<SceneObject> greenCar;  // every colour model except 2 and 3
    Ref<SceneObject> blueCar;   // colour model 2
    Ref<SceneObject> openCar;   // colour model 3

    // The current vehicle: the one that started most recently; empty until one starts.
    static inline Ref<VehicleController> instance;

    // Engine stopped at once (running false, throttle input 0); no sound, no test of its state.
    static void KillEngine(VehicleController& vehicle);
    // The kit's own engine-start routine, with no test of the engine's state.
    static void StartEngineFtn(VehicleController& vehicle);

    // Frozen and released: the current vehicle's body made kinematic and dynamic again.
    static void FreezeCurrent();
    static void ReleaseCurrent();

    // Shows the body of a colour model (tractorSelection.witchCar), in the order greenCar,
    // blueCar, openCar; a missing body is skipped.
    void ShowBody(int colourModel);

    static void Register(Registry& r);
};

}  // namespace furrow
