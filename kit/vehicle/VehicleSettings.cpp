/*
 * Keeps one settings object for the whole process, built on first use.
 */
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow {

VehicleSettings& VehicleSettings::Instance() {
    static VehicleSettings settings;
    return settings;
}

// Assigns over the shared object, so references from Instance() stay valid.
void VehicleSettings::Reset() { Instance() = VehicleSettings(); }

}  // namespace furrow
