/*
 * Registers the waypoint components, the path and its mover, with the registry passed in.
 */
#include "engine/core/Registry.hpp"
#include "kit/KitTypes.hpp"
#include "kit/waypoint/WaypointMover.hpp"
#include "kit/waypoint/WaypointPath.hpp"

namespace furrow {

void RegisterWaypointTypes(Registry& r) {
    WaypointPath::Register(r);
    WaypointMover::Register(r);
}

}  // namespace furrow
