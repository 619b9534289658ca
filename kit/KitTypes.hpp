/*
 * Declares the kit's type registrars; forward-declaring Registry keeps the engine header out of
 * includers.
 */
#pragma once

namespace furrow {

class Registry;

void RegisterKitTypes(Registry& r);
void RegisterVehicleTypes(Registry& r);
void RegisterWaypointTypes(Registry& r);
void RegisterLocaleTypes(Registry& r);
void RegisterAdsTypes(Registry& r);
void RegisterAndroidTypes(Registry& r);

}  // namespace furrow
