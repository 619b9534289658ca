/*
 * Forwards the driver's late frame and its destruction to the runtime, passing itself so that a
 * replaced runtime's driver has no effect.
 */
#include "kit/android/AndroidDriver.hpp"

#include "engine/core/Registry.hpp"
#include "kit/android/AndroidRuntime.hpp"

namespace furrow {

AndroidDriver::~AndroidDriver() { AndroidRuntime::DriverGone(this); }

void AndroidDriver::OnLateFrame() { AndroidRuntime::FenceFrom(this); }

void AndroidDriver::Register(Registry& r) { r.Type<AndroidDriver>("AndroidDriver"); }

}  // namespace furrow
