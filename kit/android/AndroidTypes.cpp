/*
 * Registers the bridge's one component type, AndroidDriver, in the given registry.
 */
#include "engine/core/Registry.hpp"
#include "kit/KitTypes.hpp"
#include "kit/android/AndroidDriver.hpp"

namespace furrow {

void RegisterAndroidTypes(Registry& r) { AndroidDriver::Register(r); }

}  // namespace furrow
