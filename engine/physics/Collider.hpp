#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace furrow {

class Registry;
class PhysicsWorld;
class Rigidbody;

enum class ColliderShape { Box, Sphere };

// A shape in the physics world. Without a Rigidbody on its object or an ancestor it is static.
// A trigger takes part in no contact and reports overlaps through OnTriggerEnter/Stay/Exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;

    virtual ColliderShape shape() const = 0;
    // The nearest Rigidbody on this object or an ancestor, if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider() override;

    static void Register(Registry& r);

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace furrow
