#include "tests/player/FixtureCar.hpp"

#include <algorithm>
#include <cmath>

namespace furrow {

void FixtureCar::OnStep() {
    const float dt = Time::Delta();
    speedKmh += throttle * 20 * dt;  // km/h per second at full throttle
    const float braking = brake * 40 * dt;
    speedKmh = speedKmh > 0 ? std::max(0.0f, speedKmh - braking) : std::min(0.0f, speedKmh + braking);
    speedKmh = std::clamp(speedKmh, -maxSpeed, maxSpeed);
    // Turning needs motion, as with wheels: up to 90 degrees per second at 10 km/h and above.
    const float turn = steer * 90 * std::min(1.0f, std::fabs(speedKmh) / 10) * dt;
    transform()->Rotate(Vector3(0, turn, 0));
    transform()->SetPosition(transform()->position() + transform()->forward() * (speedKmh / 3.6f * dt));
}

void FixtureCar::Register(Registry& r) {
    r.Type<FixtureCar>("FixtureCar").Field("maxSpeed", &FixtureCar::maxSpeed);
}

}  // namespace furrow
