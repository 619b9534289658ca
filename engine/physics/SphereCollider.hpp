/*
 * A collider that reports itself as a sphere and adds a radius to Collider.
 */
#pragma once
#include "engine/physics/Collider.hpp"

namespace furrow {

class Registry;

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape() const override { return ColliderShape::Sphere; }

    static void Register(Registry& r);
};

}  // namespace furrow
