/*
 * Forwards each frame and its own destruction to AdsRuntime, which ignores a driver it does not
 * hold.
 */
#include "kit/ads/AdsDriver.hpp"

#include "engine/core/Registry.hpp"
#include "kit/ads/AdsRuntime.hpp"

namespace furrow {

AdsDriver::~AdsDriver() { AdsRuntime::DriverGone(this); }

void AdsDriver::OnFrame() { AdsRuntime::TickFrom(this); }

void AdsDriver::Register(Registry& r) { r.Type<AdsDriver>("AdsDriver"); }

}  // namespace furrow
