#pragma once
#include "kit/waypoint/WaypointMoverHooks.hpp"

namespace furrow {

class Registry;

// The game's additions to every waypoint mover: a mover without an animator takes the first one
// on its object or children when it starts, and its walk and idle cues cross-fade that animator
// to "walkingm" and "pickCrop". A change of speed to exactly 0 or 2 cues idle or walk first.
// The mover's `animator` field is the game's `myanim`.
class WaypointCues final : public WaypointMoverHooks {
public:
    void OnMoverStart(WaypointMover& mover) override;
    void OnMoverEvent(WaypointMover& mover, const MoverEventArgs& args) override;

    // Installs the cues on the mover kit (idempotent).
    static void Register(Registry& r);
};

}  // namespace furrow
