/*
 * Sets a flag when a trigger collider belonging to the target touches this object. Enter and stay
 * reports share one test, and nothing here clears the flag again.
 */
#include "player/ArrivalProbe.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace furrow {

void ArrivalProbe::OnTriggerEnter(Collider& other) { Touch(other); }
void ArrivalProbe::OnTriggerStay(Collider& other) { Touch(other); }

void ArrivalProbe::Touch(Collider& other) {
    const SceneObject* t = target.get();
    if (t == nullptr || !other.isTrigger) return;
    // Climbs from the collider's object through its parents, so a trigger nested at any depth
    // under the target counts.
    for (const SceneObject* g = other.sceneObject(); g != nullptr; g = g->parent()) {
        if (g == t) {
            arrived = true;
            return;
        }
    }
}

void ArrivalProbe::Register(Registry& r) { r.Type<ArrivalProbe>("PlayerArrivalProbe"); }

}  // namespace furrow
