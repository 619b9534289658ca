#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

// A stand-in vehicle for the driving commands: a point on the ground with a heading, moved each physics step
// from throttle, brake and steer inputs.
class FixtureCar : public Component {
public:
    float maxSpeed = 30;  // km/h
    float throttle = 0, brake = 0, steer = 0;
    float speedKmh = 0;

    void OnStep() override;

    static void Register(Registry& r);
};

}  // namespace furrow
