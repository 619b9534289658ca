/*
 * Keeps one process-wide hooks pointer that Install sets and Current resolves on every call, and
 * maps each effect to a fixed display name.
 */
#include "kit/vehicle/VehicleHooks.hpp"

namespace furrow {
namespace {
VehicleHooks plainKit;
// Held without ownership: Current dereferences it, so a hooks object must be replaced or cleared
// through Install before it is destroyed.
VehicleHooks* installed = nullptr;
}  // namespace

VehicleHooks& VehicleHooks::Current() { return installed != nullptr ? *installed : plainKit; }

void VehicleHooks::Install(VehicleHooks* hooks) { installed = hooks; }

const char* VehicleEffectName(VehicleEffect e) {
    switch (e) {
        case VehicleEffect::Turbo:
            return "turbo";
        case VehicleEffect::WindAndBrakeSound:
            return "wind and brake sound";
        case VehicleEffect::GearShiftSound:
            return "gear shift sound";
        case VehicleEffect::SparkPool:
            return "spark pool";
        case VehicleEffect::Sparks:
            return "sparks";
        case VehicleEffect::CrashSound:
            return "crash sound";
        case VehicleEffect::SkidMarks:
            return "skid marks";
        case VehicleEffect::FrictionAdjustment:
            return "friction adjustment";
        case VehicleEffect::WheelAudio:
            return "wheel audio";
    }
    // Reached only by a value outside the enumerators, such as a cast of 9; a new effect needs its
    // own case above.
    return "?";
}

}  // namespace furrow
