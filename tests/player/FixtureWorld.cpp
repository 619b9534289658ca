/*
 * Registers the fixture's component types and points the player's vehicle and video hooks at them.
 * Registration happens once per process, while the hooks are set on whichever PlayerBackends is
 * passed in.
 */
#include "tests/player/FixtureWorld.hpp"

#include "engine/core/Core.hpp"
#include "player/PlayerBackends.hpp"
#include "tests/player/FixtureCar.hpp"
#include "tests/player/FixtureHud.hpp"
#include "tests/player/FixtureOffer.hpp"
#include "tests/player/FixtureTimer.hpp"
#include "tests/player/FixtureZone.hpp"

namespace furrow {

void FixtureWorld::RegisterTypes() {
    // The static's initialiser runs on the first call alone, so repeated SetUp calls do not
    // register a type twice.
    static const bool done = [] {
        Registry& r = Registry::Global();
        FixtureHud::Register(r);
        FixtureTimer::Register(r);
        FixtureOffer::Register(r);
        FixtureZone::Register(r);
        FixtureCar::Register(r);
        return true;
    }();
    (void)done;
}

void FixtureWorld::UseFixtureBackends(PlayerBackends& b) {
    b.currentVehicle = []() -> Component* { return FindAnyOfType<FixtureCar>(); };
    // This cast is unchecked and relies on currentVehicle handing out a FixtureCar, so replace the
    // vehicle hooks together.
    b.vehicleSpeed = [](Component& v) { return static_cast<FixtureCar&>(v).speedKmh; };
    b.setVehicleInputs = [](Component& v, const DriveInputs& in) {
        auto& car = static_cast<FixtureCar&>(v);
        car.throttle = in.throttle;
        car.brake = in.brake;
        car.steer = in.steer;
    };
    b.setVideoReady = [](bool ready) { FixtureOffer::ads().ready = ready; };
    b.setVideoResult = [](int result) { FixtureOffer::ads().result = result; };
}

}  // namespace furrow
