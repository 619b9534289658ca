/*
 * Moves its own transform toward tempPos each frame until camSetting1Level clears camFollow.
 */
#include "game/level/intro/camFly.hpp"

namespace furrow {

namespace {
constexpr float kDriftRate = 0.2f;
}  // namespace

void camFly::OnStart() {
    tempPos->SetPosition(pos1->position());
    camFollow = true;
    instance = this;
}

void camFly::OnFrame() {
    if (!camFollow) return;
    // Each frame covers a share of the distance left, so the drift slows as it nears the target:
    // with 10 units to go, a 0.02 s frame moves 10 x 0.02 x 0.2 = 0.04 units.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), tempPos->position(), Time::Delta() * kDriftRate));
}

void camFly::Register(Registry& r) {
    r.Type<camFly>("camFly")
        .Field("pos1", &camFly::pos1)
        .Field("tempPos", &camFly::tempPos)
        .Field("camFollow", &camFly::camFollow);
}

}  // namespace furrow
