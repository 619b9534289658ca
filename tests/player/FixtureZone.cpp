#include "tests/player/FixtureZone.hpp"

#include "engine/physics/Collider.hpp"

namespace furrow {

void FixtureZone::OnTriggerEnter(Collider& other) {
    Reached->SetActive(true);
    Debug::Log("zone entered by " + other.gameObject()->name);
}

void FixtureZone::Register(Registry& r) {
    r.Type<FixtureZone>("FixtureZone").Field("Reached", &FixtureZone::Reached);
}

}  // namespace furrow
