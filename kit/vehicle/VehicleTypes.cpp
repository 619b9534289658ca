/*
 * Registers the vehicle kit's component types with the registry passed in, by calling each type's
 * own Register. A new vehicle component needs its line here.
 */
#include "engine/core/Registry.hpp"
#include "kit/KitTypes.hpp"
#include "kit/vehicle/Dashboard.hpp"
#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/SmoothFollow.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

void RegisterVehicleTypes(Registry& r) {
    VehicleController::Register(r);
    MobileControls::Register(r);
    FollowCamera::Register(r);
    SmoothFollow::Register(r);
    Dashboard::Register(r);
}

}  // namespace furrow
