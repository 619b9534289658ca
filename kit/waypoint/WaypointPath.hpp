#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace furrow {

class Registry;

// The waypoints a mover follows, in order: the listed objects, or the path object's direct
// children when none are listed (so a scene can lay a path out as a group of markers).
class WaypointPath : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;

    // World positions of the live waypoints, in path order.
    std::vector<Vector3> Points() const;

    static void Register(Registry& r);
};

}  // namespace furrow
