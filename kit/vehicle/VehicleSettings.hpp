#pragma once

namespace furrow {

enum class ControllerType { Mobile = 0, Keyboard = 1 };

// The kit's settings, shared by every vehicle and control in the process.
class VehicleSettings {
public:
    bool useAccelerometerForSteering = false;
    bool useSteeringWheelForSteering = false;
    ControllerType controllerType = ControllerType::Mobile;

    static VehicleSettings& Instance();
    // Back to the kit's defaults.
    static void Reset();
};

}  // namespace furrow
