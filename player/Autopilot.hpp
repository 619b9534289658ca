#pragma once
#include "engine/core/Math.hpp"
#include "player/PlayerBackends.hpp"

namespace furrow {

class SceneObject;

// The `drive to` driver: steers toward a point on the ground and holds a speed, slowing as it nears.
struct Autopilot {
    // Full steering lock at this angle off the heading.
    static constexpr float kFullLockDegrees = 35;
    // Arrived within this distance on the ground plane.
    static constexpr float kArrivalDistance = 1;

    static DriveInputs Toward(Vector3 position, Vector3 forward, Vector3 target, float speedKmh,
                              float cruiseKmh);
    // Distance on the ground plane (height differences between a vehicle's origin and a marker do not count).
    static float GroundDistance(Vector3 a, Vector3 b);
    // Whether the point lies inside an enabled trigger collider on target or under it (active objects only).
    static bool InsideTriggerOf(Vector3 point, const SceneObject& target);
};

}  // namespace furrow
