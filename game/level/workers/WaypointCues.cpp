/*
 * Drives the walking and picking animations of waypoint movers from the movers' own events. One
 * shared hook object, installed on WaypointMover at registration, fills in a missing animator when
 * a mover starts, then turns its later events into cues and cross-fades to the matching state.
 */
#include "game/level/workers/WaypointCues.hpp"

#include "engine/anim/Animator.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow {

namespace {
constexpr const char* kWalkState = "walkingm";
constexpr const char* kIdleState = "pickCrop";
constexpr float kTransition = 0.1f;  // normalised
constexpr float kIdleSpeed = 0;
constexpr float kWalkSpeed = 2;

MoverCue CueFor(const MoverEventArgs& args) {
    if (args.event != MoverEvent::SpeedChanging) return WaypointMover::CueOf(args.event);
    // The speeds are compared exactly, which suits callers that pass 0 or 2 as constants; a speed
    // of 1.5 gives no cue.
    if (args.speed == kIdleSpeed) return MoverCue::Idle;
    if (args.speed == kWalkSpeed) return MoverCue::Walk;
    return MoverCue::None;
}
}  // namespace

void WaypointCues::OnMoverStart(WaypointMover& mover) {
    if (!mover.animator) mover.animator = mover.GetComponentInChildren<Animator>();
}

void WaypointCues::OnMoverEvent(WaypointMover& mover, const MoverEventArgs& args) {
    Animator* myanim = mover.animator.get();
    if (myanim == nullptr) return;
    switch (CueFor(args)) {
        case MoverCue::Walk:
            myanim->CrossFade(kWalkState, kTransition);
            break;
        case MoverCue::Idle:
            myanim->CrossFade(kIdleState, kTransition);
            break;
        case MoverCue::None:
            break;
    }
}

void WaypointCues::Register(Registry& /*r*/) {
    static WaypointCues cues;
    WaypointMover::SetHooks(&cues);
}

}  // namespace furrow
