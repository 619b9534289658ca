#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;
class Text;
class VehicleController;

// Shows one vehicle's speed (whole km/h) and gear ("R" reversing, else the gear from 1).
class Dashboard : public Component {
public:
    Ref<VehicleController> vehicle;
    Ref<Text> speedText;
    Ref<Text> gearText;

    // Binds the dashboard to the vehicle on that object.
    void BindVehicle(SceneObject* vehicleObject);
    void OnFrame() override;

    static void Register(Registry& r);

private:
    int shownSpeed_ = -1;
    int shownGear_ = -2;
};

}  // namespace furrow
