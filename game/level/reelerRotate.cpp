/*
 * Spins its object about its own Y axis while H_headMove::isharvestDown is set, scaled by frame
 * time so the rate does not depend on the frame rate: a 0.02 s frame turns it 10 degrees.
 */
#include "game/level/reelerRotate.hpp"

#include "game/level/H_headMove.hpp"

namespace furrow {

namespace {
constexpr float kDegreesPerSecond = 500;
}  // namespace

void reelerRotate::Update() {
    if (!H_headMove::isharvestDown) return;
    transform()->Rotate(Vector3(0, kDegreesPerSecond * Time::deltaTime(), 0), Space::Self);
}

void reelerRotate::Register(Registry& r) { r.Type<reelerRotate>("reelerRotate"); }

}  // namespace furrow
