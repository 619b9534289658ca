#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace furrow {

class Animator;
class Registry;
class WaypointMoverHooks;
class WaypointPath;

// What happens at the path's last waypoint (or the first, going back).
enum class PathLoop { Once = 0, Loop = 1, PingPong = 2 };

enum class MoverEvent {
    MovementStarted,    // StartMove
    LeftWaypoint,       // sets off after waiting at a waypoint
    Resumed,            // Resume after Pause
    PathRestarted,      // sets off again at the path's end (loop or ping-pong)
    WaitingAtWaypoint,  // arrived at a waypoint that has a wait
    Stopped,            // Stop
    Paused,             // Pause
    PathEnded,          // reached the end of a once path: no further movement
    ReachedWaypoint,    // every arrival, before any of the above it leads to
    SpeedChanging,      // ChangeSpeed, before the new speed applies
};

// The animation a figure on the mover should show after an event.
enum class MoverCue { None, Walk, Idle };

struct MoverEventArgs {
    MoverEvent event;
    int waypoint = -1;  // the waypoint concerned (reached, left, waited at, started from); -1 if none
    float speed = 0;    // the mover's speed; for SpeedChanging the new one (not yet applied)
};

// Moves its object along a WaypointPath at `speed` units per second of scaled time, straight from
// waypoint to waypoint, with optional waits. Raises MoverEvents for the application's cues:
// through the process-wide hooks (SetHooks) and through per-mover listeners.
class WaypointMover : public Component {
public:
    using Listener = std::function<void(WaypointMover&, const MoverEventArgs&)>;

    Ref<WaypointPath> path;
    float speed = 5;
    PathLoop loopType = PathLoop::Once;
    bool moveOnStart = false;
    // The waypoint the first StartMove sets off from.
    int startPoint = 0;
    // Seconds to wait at waypoint i (missing entries: no wait). Not at a once path's end.
    std::vector<float> waits;
    // Loop: travel from the last waypoint back to the first; otherwise jump there.
    bool closeLoop = true;
    // Face the waypoint being approached.
    bool orientToPath = true;
    // The animator the application's cues drive; the mover itself never touches it.
    Ref<Animator> animator;

    // Places the object on the current waypoint and sets off towards the next; a restart while
    // moving begins again from the last waypoint reached. Needs at least two waypoints.
    void StartMove();
    void Stop();
    void Pause();
    void Resume();
    // Negative speeds count as 0, which holds the object still without stopping the move.
    void ChangeSpeed(float newSpeed);

    bool isMoving() const { return state_ == State::Moving; }
    bool isWaiting() const { return state_ == State::Waiting; }
    bool isPaused() const { return state_ == State::Paused; }
    bool hasEnded() const { return state_ == State::Ended; }
    // Last waypoint reached or started from, and the one being approached.
    int currentPoint() const { return current_; }
    int targetPoint() const { return target_; }
    // +1 along the path, -1 back (ping-pong).
    int direction() const { return dir_; }

    int AddListener(Listener l);
    void RemoveListener(int id);

    static void SetHooks(WaypointMoverHooks* hooks);
    static WaypointMoverHooks* hooks();
    // Walk for setting off (start, leave, resume, restart), idle for holding (wait, stop, pause, end).
    static MoverCue CueOf(MoverEvent e);

    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);

private:
    enum class State { Idle, Moving, Waiting, Paused, Stopped, Ended };

    void Raise(MoverEvent e, int waypoint, float eventSpeed);
    void Raise(MoverEvent e, int waypoint) { Raise(e, waypoint, speed); }
    // Handles arrival at target_; false when movement does not go on this frame.
    bool Arrive();
    void Depart();
    bool AtPathEnd(int i) const;
    float WaitAt(int i) const;
    void Face(Vector3 target);

    std::vector<Vector3> points_;
    State state_ = State::Idle;
    State pausedFrom_ = State::Idle;
    int current_ = -1;
    int target_ = -1;
    int dir_ = 1;
    float waitLeft_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace furrow
