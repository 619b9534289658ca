/*
 * Drifts the object toward tempPos, which Start puts at pos1, for as long as camFollow is set.
 */
#include "game/level/camFly.hpp"

namespace furrow {

namespace {
// A 0.02 s frame covers 0.004 of the remaining distance, so the drift slows as it nears the
// target.
constexpr float kDriftRate = 0.2f;
}  // namespace

void camFly::Start() {
    tempPos->SetPosition(pos1->position());
    camFollow = true;
    instance = this;
}

void camFly::Update() {
    if (!camFollow) return;
    transform()->SetPosition(Vector3::Lerp(transform()->position(), tempPos->position(), Time::deltaTime() * kDriftRate));
}

void camFly::Register(Registry& r) {
    r.Type<camFly>("camFly")
        .Field("pos1", &camFly::pos1)
        .Field("tempPos", &camFly::tempPos)
        .Field("camFollow", &camFly::camFollow);
}

}  // namespace furrow
