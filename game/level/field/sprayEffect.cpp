/*
 * Makes the last started component the shared instance; LandChecker reads the spray object's state
 * through it and calls the switches only when that state must change.
 */
#include "game/level/field/sprayEffect.hpp"

namespace furrow {

void sprayEffect::OnStart() { instance = this; }

void sprayEffect::landSprayActive() { sprayLand->SetActive(true); }

void sprayEffect::landSprayDeactive() { sprayLand->SetActive(false); }

void sprayEffect::Register(Registry& r) {
    r.Type<sprayEffect>("sprayEffect")
        .Field("sprayLand", &sprayEffect::sprayLand)
        .Method("landSprayActive", &sprayEffect::landSprayActive)
        .Method("landSprayDeactive", &sprayEffect::landSprayDeactive);
}

}  // namespace furrow
