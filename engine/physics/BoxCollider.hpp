/*
 * Box-shaped collider whose size holds full edge lengths, halved only when its world shape is
 * computed.
 */
#pragma once
#include "engine/physics/Collider.hpp"

namespace furrow {

class Registry;

class BoxCollider final : public Collider {
public:
    Vector3 size{1, 1, 1};

    ColliderShape shape() const override { return ColliderShape::Box; }

    static void Register(Registry& r);
};

}  // namespace furrow
