/*
 * Spins the model while H_headMove::isharvestDown is set, scaling each step by the frame time so
 * the speed does not depend on the frame rate.
 */
#include "game/level/combine/reelerRotate.hpp"

#include "game/level/combine/H_headMove.hpp"

namespace furrow {

namespace {
// A 0.02 s frame turns the reel by 10 degrees.
constexpr float kDegreesPerSecond = 500;
}  // namespace

void reelerRotate::OnFrame() {
    if (!H_headMove::isharvestDown) return;
    transform()->Rotate(Vector3(0, kDegreesPerSecond * Time::Delta(), 0), Space::Self);
}

void reelerRotate::Register(Registry& r) { r.Type<reelerRotate>("reelerRotate"); }

}  // namespace furrow
