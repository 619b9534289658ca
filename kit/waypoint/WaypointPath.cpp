/*
 * Turns a path's listed objects, or else its children, into a list of positions, read afresh on
 * each call.
 */
#include "kit/waypoint/WaypointPath.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

std::vector<Vector3> WaypointPath::Points() const {
    std::vector<Vector3> out;
    if (!waypoints.empty()) {
        out.reserve(waypoints.size());
        for (const auto& w : waypoints) {
            // Dead references are skipped and later points move up: if the second of three is
            // gone, the third becomes point 1. A list with only dead entries gives no points and
            // does not fall back to the children.
            if (SceneObject* go = w.get()) out.push_back(go->transform()->position());
        }
        return out;
    }
    const auto& children = sceneObject()->children();
    out.reserve(children.size());
    for (const auto& ch : children) out.push_back(ch->transform()->position());
    return out;
}

void WaypointPath::Register(Registry& r) {
    r.Type<WaypointPath>("WaypointPath").Field("waypoints", &WaypointPath::waypoints);
}

}  // namespace furrow
