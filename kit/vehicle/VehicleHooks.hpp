#pragma once
#include "engine/core/Math.hpp"

namespace furrow {

class MobileControls;
class VehicleController;

// How the on-screen controls steer: left and right buttons, a steering wheel, or tilting.
enum class SteeringMode { Buttons = 0, SteeringWheel = 1, Tilt = 2 };

// The vehicle's optional sound and effect steps, each of which a game may skip.
enum class VehicleEffect {
    Turbo = 0,           // per frame
    WindAndBrakeSound,   // per frame
    GearShiftSound,      // in a gear change
    SparkPool,           // damage set-up at start
    Sparks,              // a collision asking for contact sparks
    CrashSound,          // a collision
    SkidMarks,           // per wheel, per physics step
    FrictionAdjustment,  // per wheel, per physics step
    WheelAudio,          // per wheel, per physics step
};
constexpr int kVehicleEffectCount = 9;

const char* VehicleEffectName(VehicleEffect e);

// Where a game changes the kit. Install one process-wide; every method defaults to the plain kit.
class VehicleHooks {
public:
    virtual ~VehicleHooks() = default;

    // When a vehicle starts, before the kit's own start-up.
    virtual void OnVehicleStart(VehicleController& /*vehicle*/) {}
    // Consulted each time the kit would run one of the effect steps; true skips it.
    virtual bool SkipEngineEffects(VehicleController& /*vehicle*/, VehicleEffect /*effect*/) { return false; }
    // When mobile controls start, before their own set-up.
    virtual void OnMobileControlsStart(MobileControls& /*controls*/) {}
    // Local position of the brake button in a steering mode, given the kit's own.
    virtual Vector3 BrakeButtonPosition(SteeringMode /*mode*/, Vector3 kitDefault) { return kitDefault; }
    // After the change-view button let the follow camera switch its view.
    virtual void AfterChangeView() {}

    // The installed hooks, or the plain kit's.
    static VehicleHooks& Current();
    // Not owned; null restores the plain kit.
    static void Install(VehicleHooks* hooks);
};

}  // namespace furrow
