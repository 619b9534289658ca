#pragma once

namespace furrow {

class WaypointMover;
struct MoverEventArgs;

// Installed once by the application to add behaviour to every mover (animation cues and the
// like). Called on the main thread, before the mover's own listeners.
class WaypointMoverHooks {
public:
    virtual ~WaypointMoverHooks() = default;
    // The mover's object starts, before a move-on-start begins.
    virtual void OnMoverStart(WaypointMover& /*mover*/) {}
    virtual void OnMoverEvent(WaypointMover& /*mover*/, const MoverEventArgs& /*args*/) {}
};

}  // namespace furrow
