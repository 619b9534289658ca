#include "game/level/workers/farmerPickSetter.hpp"

namespace furrow {

void farmerPickSetter::OnStart() {
    // Workers move out of step.
    farmerAnim->speed = Random::Range(0.8f, 1.4f);
}

void farmerPickSetter::OnFrame() {
    if (!startWorking || once) return;
    // Set first, so a broken mover reference cannot start a cycle every frame.
    once = true;
    StartRoutine(WalkToField());
    farmerMovement->StartMove();
}

Routine farmerPickSetter::WalkToField() {
    co_await WaitForSeconds(firstWalk);  // at the mover's own speed
    StartRoutine(PickCorn());
}

Routine farmerPickSetter::PickCorn() {
    farmerMovement->ChangeSpeed(0);
    co_await WaitForSeconds(pickTime);
    StartRoutine(WalkOn());
}

Routine farmerPickSetter::WalkOn() {
    farmerMovement->ChangeSpeed(walkSpeed);
    co_await WaitForSeconds(walkTime);
    StartRoutine(PickCorn());
}

void farmerPickSetter::Register(Registry& r) {
    r.Type<farmerPickSetter>("farmerPickSetter")
        .Field("farmerMovement", &farmerPickSetter::farmerMovement)
        .Field("farmerAnim", &farmerPickSetter::farmerAnim)
        .Field("startWorking", &farmerPickSetter::startWorking)
        .Field("once", &farmerPickSetter::once);
}

}  // namespace furrow
