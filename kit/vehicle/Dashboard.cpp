/*
 * Writes a vehicle's speed and gear into two Texts, comparing each frame with the values last
 * shown. Binding a vehicle resets those to -1 and -2, outside the normal range, so that the next
 * frame writes both again.
 */
#include "kit/vehicle/Dashboard.hpp"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow {

void Dashboard::Register(Registry& r) {
    r.Type<Dashboard>("Dashboard")
        .Field("vehicle", &Dashboard::vehicle)
        .Field("speedText", &Dashboard::speedText)
        .Field("gearText", &Dashboard::gearText)
        .Method("BindVehicle", &Dashboard::BindVehicle);
}

void Dashboard::BindVehicle(SceneObject* vehicleObject) {
    vehicle = vehicleObject == nullptr ? nullptr : vehicleObject->GetComponent<VehicleController>();
    shownSpeed_ = -1;
    shownGear_ = -2;
}

void Dashboard::OnFrame() {
    VehicleController* v = vehicle.get();
    if (v == nullptr) return;
    // Texts change only when what they show does.
    const int kmh = static_cast<int>(std::lround(v->speed()));
    if (kmh != shownSpeed_) {
        shownSpeed_ = kmh;
        if (Text* t = speedText.get()) t->text = std::to_string(kmh);
    }
    // Reverse is kept as -1, while currentGear counts from 0: gear 0 shows as "1" and gear 2 as
    // "3".
    const int gear = v->direction == -1 ? -1 : v->currentGear;
    if (gear != shownGear_) {
        shownGear_ = gear;
        if (Text* t = gearText.get()) t->text = gear < 0 ? "R" : std::to_string(gear + 1);
    }
}

}  // namespace furrow
