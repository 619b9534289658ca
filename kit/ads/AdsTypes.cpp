/*
 * Registers the driver, the ads kit's one component type here.
 */
#include "engine/core/Registry.hpp"
#include "kit/KitTypes.hpp"
#include "kit/ads/AdsDriver.hpp"

namespace furrow {

void RegisterAdsTypes(Registry& r) { AdsDriver::Register(r); }

}  // namespace furrow
