/*
 * Makes sphere colliders known to the registry by name, with their trigger flag, center, radius
 * and the inherited enabled switch.
 */
#include "engine/physics/SphereCollider.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void SphereCollider::Register(Registry& r) {
    r.Type<SphereCollider>("SphereCollider")
        .Field("isTrigger", &SphereCollider::isTrigger)
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
