/*
 * Passes one registry to five registrars, one after another.
 */
#include "kit/KitTypes.hpp"

namespace furrow {

void RegisterKitTypes(Registry& r) {
    RegisterVehicleTypes(r);
    RegisterWaypointTypes(r);
    RegisterLocaleTypes(r);
    RegisterAdsTypes(r);
    RegisterAndroidTypes(r);
}

}  // namespace furrow
