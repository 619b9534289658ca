/*
 * Switches two separate water objects: the field effect at once, as LandChecker asks through the
 * shared instance, and the tank's fall with a delay. The last component started is the instance.
 */
#include "game/level/field/waterEffect.hpp"

namespace furrow {

namespace {
constexpr float kWaterFallStops = 2;
}  // namespace

void waterEffect::OnStart() { instance = this; }

void waterEffect::landWaterActive() { waterLand->SetActive(true); }

void waterEffect::landWaterDeactive() { waterLand->SetActive(false); }

// The fall stays visible until justDelay runs; the field effect is not touched.
void waterEffect::tankWaterDeactive() { CallLater("justDelay", kWaterFallStops); }

void waterEffect::justDelay() { waterFall->SetActive(false); }

void waterEffect::Register(Registry& r) {
    r.Type<waterEffect>("waterEffect")
        .Field("waterLand", &waterEffect::waterLand)
        .Field("waterFall", &waterEffect::waterFall)
        .Method("landWaterActive", &waterEffect::landWaterActive)
        .Method("landWaterDeactive", &waterEffect::landWaterDeactive)
        .Method("tankWaterDeactive", &waterEffect::tankWaterDeactive)
        .Method("justDelay", &waterEffect::justDelay);
}

}  // namespace furrow
