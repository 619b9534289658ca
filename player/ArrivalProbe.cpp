#include "player/ArrivalProbe.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Registry.hpp"
#include "engine/physics/Collider.hpp"

namespace furrow {

void ArrivalProbe::OnTriggerEnter(Collider& other) { Touch(other); }
void ArrivalProbe::OnTriggerStay(Collider& other) { Touch(other); }

void ArrivalProbe::Touch(Collider& other) {
    const GameObject* t = target.get();
    if (t == nullptr || !other.isTrigger) return;
    for (const GameObject* g = other.gameObject(); g != nullptr; g = g->parent()) {
        if (g == t) {
            arrived = true;
            return;
        }
    }
}

void ArrivalProbe::Register(Registry& r) { r.Type<ArrivalProbe>("PlayerArrivalProbe"); }

}  // namespace furrow
