/*
 * Publishes the last started component as the shared instance, through which LandChecker switches
 * the seed object on and off as the job runs and ends.
 */
#include "game/level/field/seedEffect.hpp"

namespace furrow {

void seedEffect::OnStart() { instance = this; }

void seedEffect::landSeedActive() { seedLand->SetActive(true); }

void seedEffect::landSeedDeactive() { seedLand->SetActive(false); }

void seedEffect::Register(Registry& r) {
    r.Type<seedEffect>("seedEffect")
        .Field("seedLand", &seedEffect::seedLand)
        .Method("landSeedActive", &seedEffect::landSeedActive)
        .Method("landSeedDeactive", &seedEffect::landSeedDeactive);
}

}  // namespace furrow
