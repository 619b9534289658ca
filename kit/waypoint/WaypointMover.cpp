/*
 * Moves an object frame by frame along straight legs between points copied from a path when the
 * move starts. StartMove picks the first waypoint, then OnFrame spends each frame's distance on
 * the legs and hands arrivals to Arrive, which ends the path, begins a wait or has Depart choose
 * the next target. The state, current_, target_ and dir_ are updated before the matching event
 * goes out, because hooks and listeners called by Raise may themselves stop, pause or restart the
 * mover.
 */
#include "kit/waypoint/WaypointMover.hpp"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/app/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "kit/waypoint/WaypointMoverHooks.hpp"
#include "kit/waypoint/WaypointPath.hpp"

namespace furrow {

namespace {
// Not owned: whoever installs the hooks must keep them alive until others, or null, replace them.
WaypointMoverHooks* gHooks = nullptr;
// Bounds the waypoints crossed in one frame (a path of coincident points would never use up the step).
constexpr int kMaxArrivalsPerFrame = 64;
}  // namespace

void WaypointMover::SetHooks(WaypointMoverHooks* h) { gHooks = h; }
WaypointMoverHooks* WaypointMover::hooks() { return gHooks; }

// An arrival gives None because the event that may follow it, such as a wait or the path's end,
// carries the cue.
MoverCue WaypointMover::CueOf(MoverEvent e) {
    switch (e) {
        case MoverEvent::MovementStarted:
        case MoverEvent::LeftWaypoint:
        case MoverEvent::Resumed:
        case MoverEvent::PathRestarted:
            return MoverCue::Walk;
        case MoverEvent::WaitingAtWaypoint:
        case MoverEvent::Stopped:
        case MoverEvent::Paused:
        case MoverEvent::PathEnded:
            return MoverCue::Idle;
        case MoverEvent::ReachedWaypoint:
        case MoverEvent::SpeedChanging:
            break;
    }
    return MoverCue::None;
}

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// listener.
int WaypointMover::AddListener(Listener l) {
    listeners_.emplace_back(nextListener_, std::move(l));
    return nextListener_++;
}

void WaypointMover::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void WaypointMover::Raise(MoverEvent e, int waypoint, float eventSpeed) {
    const MoverEventArgs args{e, waypoint, eventSpeed};
    if (gHooks != nullptr) gHooks->OnMoverEvent(*this, args);
    if (listeners_.empty()) return;
    // A listener may add or remove listeners; the ones present when the event was raised hear it,
    // unless removed on the way.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& p : listeners_) ids.push_back(p.first);
    for (int id : ids) {
        // Looked up afresh by id, since an earlier listener may have changed the vector and
        // invalidated its iterators.
        auto it =
            std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& p) { return p.first == id; });
        if (it == listeners_.end()) continue;
        // Copied so that a listener removing itself does not destroy the function that is running.
        Listener l = it->second;
        l(*this, args);
    }
}

// The end depends on the direction: of four waypoints, 3 is the end when dir_ is 1, and 0 when it
// is -1.
bool WaypointMover::AtPathEnd(int i) const {
    const int last = static_cast<int>(points_.size()) - 1;
    return (dir_ > 0 && i >= last) || (dir_ < 0 && i <= 0);
}

float WaypointMover::WaitAt(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= waits.size()) return 0;
    return waits[static_cast<std::size_t>(i)];
}

void WaypointMover::Face(Vector3 goal) {
    if (!orientToPath) return;
    // A squared length of 1e-10 is a distance of 0.00001 units; a goal that close gives no useful
    // direction, so the heading stays.
    if ((goal - transform()->position()).sqrMagnitude() > 1e-10f) transform()->LookAt(goal);
}

// Chooses the next target from current_. At waypoint 3 of 0 to 3, ping-pong flips dir_ and aims at
// 2, a closed loop aims at 0, and an open loop puts the object on 0 and aims at 1. StartMove and
// Arrive deal with a once path's end before calling this.
void WaypointMover::Depart() {
    if (!AtPathEnd(current_)) {
        target_ = current_ + dir_;
        return;
    }
    if (loopType == PathLoop::PingPong) {
        dir_ = -dir_;
        target_ = current_ + dir_;
        return;
    }
    dir_ = 1;
    if (closeLoop) {
        target_ = 0;
    } else {
        // Moving current_ as well makes PathRestarted report waypoint 0 after a jump; a closed
        // loop still reports the last one.
        current_ = 0;
        transform()->SetPosition(points_[0]);
        target_ = 1;
    }
}

void WaypointMover::StartMove() {
    WaypointPath* p = path.get();
    if (p != nullptr) points_ = p->Points();
    if (p == nullptr || points_.size() < 2) {
        Log::Warning("WaypointMover on " + sceneObject()->Path() +
                          ": the path needs at least two waypoints");
        points_.clear();
        return;
    }
    const int last = static_cast<int>(points_.size()) - 1;
    // current_ is -1 before the first start, so startPoint counts only then. The clamp turns a
    // startPoint of 7 on three points into 2.
    current_ = std::clamp(current_ < 0 ? startPoint : current_, 0, last);
    if (loopType != PathLoop::PingPong) dir_ = 1;
    transform()->SetPosition(points_[static_cast<std::size_t>(current_)]);
    state_ = State::Moving;
    const bool nowhereToGo = loopType == PathLoop::Once && AtPathEnd(current_);
    if (!nowhereToGo) Depart();
    Raise(MoverEvent::MovementStarted, current_);
    // A handler of MovementStarted may have stopped or paused the mover, and then PathEnded must
    // not follow.
    if (nowhereToGo && state_ == State::Moving) {
        state_ = State::Ended;
        Raise(MoverEvent::PathEnded, current_);
    }
}

void WaypointMover::Stop() {
    if (state_ != State::Moving && state_ != State::Waiting && state_ != State::Paused) return;
    state_ = State::Stopped;
    Raise(MoverEvent::Stopped, current_);
}

void WaypointMover::Pause() {
    if (state_ != State::Moving && state_ != State::Waiting) return;
    // waitLeft_ is left alone, so a wait paused with 1.2 seconds to go resumes with 1.2.
    pausedFrom_ = state_;
    state_ = State::Paused;
    Raise(MoverEvent::Paused, current_);
}

void WaypointMover::Resume() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    Raise(MoverEvent::Resumed, current_);
    // Resumed into a wait: the figure goes on holding still.
    if (state_ == State::Waiting) Raise(MoverEvent::WaitingAtWaypoint, current_);
}

void WaypointMover::ChangeSpeed(float newSpeed) {
    newSpeed = std::max(newSpeed, 0.0f);
    // Raised before the assignment, so a handler can compare the old speed on the mover with the
    // new one in the arguments.
    Raise(MoverEvent::SpeedChanging, current_, newSpeed);
    speed = newSpeed;
}

bool WaypointMover::Arrive() {
    current_ = target_;
    Raise(MoverEvent::ReachedWaypoint, current_);
    // A handler that stopped or paused the mover on arrival wins over the wait or departure below.
    if (state_ != State::Moving) return false;
    const bool end = AtPathEnd(current_);
    if (end && loopType == PathLoop::Once) {
        state_ = State::Ended;
        Raise(MoverEvent::PathEnded, current_);
        return false;
    }
    if (const float w = WaitAt(current_); w > 0) {
        state_ = State::Waiting;
        waitLeft_ = w;
        Raise(MoverEvent::WaitingAtWaypoint, current_);
        return false;
    }
    if (end) {
        Depart();
        Raise(MoverEvent::PathRestarted, current_);
    } else {
        Depart();
    }
    return state_ == State::Moving;
}

void WaypointMover::OnStart() {
    if (gHooks != nullptr) gHooks->OnMoverStart(*this);
    if (moveOnStart) StartMove();
}

void WaypointMover::OnFrame() {
    const float dt = Time::Delta();
    if (state_ == State::Waiting) {
        waitLeft_ -= dt;
        if (waitLeft_ > 0) return;
        // Read before Depart, which may change dir_ or current_ and so hide that this was an end.
        const bool end = AtPathEnd(current_);
        state_ = State::Moving;
        Depart();
        Raise(end ? MoverEvent::PathRestarted : MoverEvent::LeftWaypoint, current_);
        return;  // the wait used up this frame
    }
    // Tested after the wait, so waits run down even at speed 0.
    if (state_ != State::Moving || speed <= 0) return;
    // At speed 5 and a frame of 0.1 seconds this is 0.5 units: a waypoint 0.2 away is reached, and
    // the other 0.3 goes into the next leg.
    float budget = speed * dt;
    for (int i = 0; i < kMaxArrivalsPerFrame && state_ == State::Moving; ++i) {
        const Vector3 pos = transform()->position();
        const Vector3 goal = points_[static_cast<std::size_t>(target_)];
        const float d = Vector3::Distance(pos, goal);
        if (d > budget) {
            Face(goal);
            transform()->SetPosition(pos + (goal - pos) * (budget / d));
            return;
        }
        transform()->SetPosition(goal);
        budget -= d;
        if (!Arrive()) return;
        // The step ended exactly on a waypoint, so only the turn towards the next one is left to
        // do.
        if (budget <= 0) {
            Face(points_[static_cast<std::size_t>(target_)]);
            return;
        }
    }
}

void WaypointMover::Register(Registry& r) {
    r.Type<WaypointMover>("WaypointMover")
        .Field("path", &WaypointMover::path)
        .Field("speed", &WaypointMover::speed)
        .Field("loopType", &WaypointMover::loopType)
        .Field("moveOnStart", &WaypointMover::moveOnStart)
        .Field("startPoint", &WaypointMover::startPoint)
        .Field("waits", &WaypointMover::waits)
        .Field("closeLoop", &WaypointMover::closeLoop)
        .Field("orientToPath", &WaypointMover::orientToPath)
        .Field("animator", &WaypointMover::animator)
        .Method("StartMove", &WaypointMover::StartMove)
        .Method("Stop", &WaypointMover::Stop)
        .Method("Pause", &WaypointMover::Pause)
        .Method("Resume", &WaypointMover::Resume)
        .Method("ChangeSpeed", &WaypointMover::ChangeSpeed);
}

}  // namespace furrow
