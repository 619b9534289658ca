/*
 * Registers the box collider's editable fields and its SetEnabled method under string names,
 * binding them through member pointers.
 */
#include "engine/physics/BoxCollider.hpp"

#include "engine/core/Registry.hpp"

namespace furrow {

void BoxCollider::Register(Registry& r) {
    r.Type<BoxCollider>("BoxCollider")
        .Field("isTrigger", &BoxCollider::isTrigger)
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Method("SetEnabled", &Component::SetEnabled);
}

}  // namespace furrow
