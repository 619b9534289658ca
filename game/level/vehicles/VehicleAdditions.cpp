/*
 * Switches a tractor's body and works on the engine and physics of vehicles. The freeze pair acts
 * on the shared instance set at vehicle start, while the engine pair takes its vehicle as an
 * argument.
 */
#include "game/level/vehicles/VehicleAdditions.hpp"

#include "engine/physics/Rigidbody.hpp"

namespace furrow {

namespace {

// Precondition: a vehicle has already started, since instance is empty before that.
void SetFrozen(bool frozen) {
    Ref<VehicleController> vehicle = VehicleAdditions::instance;
    Ref<Rigidbody> body = vehicle->rigidbody();
    body->isKinematic = frozen;
}

void Show(const Ref<SceneObject>& body, bool on) {
    if (SceneObject* g = body.get()) g->SetActive(on);
}

}  // namespace

void VehicleAdditions::KillEngine(VehicleController& vehicle) {
    vehicle.engineRunning = false;
    vehicle.throttleInput = 0;
}

void VehicleAdditions::StartEngineFtn(VehicleController& vehicle) { vehicle.StartEngine(); }

void VehicleAdditions::FreezeCurrent() { SetFrozen(true); }

void VehicleAdditions::ReleaseCurrent() { SetFrozen(false); }

// Exactly one condition holds for each number: 3 gives openCar, while 1 and the unset 0 both give
// greenCar.
void VehicleAdditions::ShowBody(int colourModel) {
    Show(greenCar, colourModel != 2 && colourModel != 3);
    Show(blueCar, colourModel == 2);
    Show(openCar, colourModel == 3);
}

void VehicleAdditions::Register(Registry& r) {
    r.Type<VehicleAdditions>("VehicleAdditions")
        .Field("greenCar", &VehicleAdditions::greenCar)
        .Field("blueCar", &VehicleAdditions::blueCar)
        .Field("openCar", &VehicleAdditions::openCar);
}

}  // namespace furrow
