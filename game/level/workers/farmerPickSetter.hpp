#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Core.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow {

class Registry;

// One hired worker: once told to start, walks along its path for 5 s and then, for ever, picks
// for 6.05 s (speed 0) and walks on for 1 s (speed 2). The mover's cues switch the animation.
class farmerPickSetter : public Component {
public:
    Ref<WaypointMover> farmerMovement;
    Ref<Animator> farmerAnim;
    bool startWorking = false;
    // The cycle has started; it never starts twice.
    bool once = false;

    static constexpr float firstWalk = 5.0f;
    static constexpr float pickTime = 6.05f;
    static constexpr float walkTime = 1.0f;
    static constexpr float walkSpeed = 2.0f;

    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);

private:
    Routine WalkToField();
    Routine PickCorn();
    Routine WalkOn();
};

}  // namespace furrow
