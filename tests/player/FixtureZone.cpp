/*
 * Reveals an object and logs the name of whatever entered, so a script can check the contact
 * either way.
 */
#include "tests/player/FixtureZone.hpp"

#include "engine/physics/Collider.hpp"

namespace furrow {

void FixtureZone::OnTriggerEnter(Collider& other) {
    Reached->SetActive(true);
    Log::Info("zone entered by " + other.sceneObject()->name);
}

void FixtureZone::Register(Registry& r) {
    r.Type<FixtureZone>("FixtureZone").Field("Reached", &FixtureZone::Reached);
}

}  // namespace furrow
