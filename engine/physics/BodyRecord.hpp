#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Math.hpp"

namespace furrow {

class Rigidbody;
struct ColliderRecord;

// What the physics system keeps for one Rigidbody: its Bullet body and the values last given to it.
struct BodyRecord {
    // Bullet user index of the bodies made for such records.
    static constexpr int kTag = 1;

    Rigidbody* rb = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<ColliderRecord*> children;  // solid colliders by compound child index
    std::vector<ColliderRecord*> members;   // all its colliders, as of the last owner check
    bool shapeDirty = true;
    bool inWorld = false;
    bool kinematic = false;
    float mass = -1;
    bool gravity = true;
    int constraints = -1;
    float drag = -1, angularDrag = -1;
    double dampDt = 0;
    Vector3 pos;
    Quaternion rot;
    int actions = 0;  // Bullet actions driving the body
    int joints = 0;   // joints holding it
    bool asleep = false;  // before the step
    bool still = false;   // asleep through the step: nothing of it changed
    Vector3 preVel;
    Vector3 worldPos;  // Bullet's pose after the step
    Quaternion worldRot;

    // Resting bodies may sleep; kinematic, driven and jointed ones never do (a hitched implement
    // stays as awake as what pulls it, even while that is held kinematic).
    int Activation() const { return kinematic || actions > 0 || joints > 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG; }
    // Applies Activation() and wakes the body.
    void Wake() const {
        if (!body) return;
        body->forceActivationState(Activation());
        body->activate();
    }

    static BodyRecord* Of(const std::vector<std::unique_ptr<BodyRecord>>& bodies, const Rigidbody* rb) {
        if (rb == nullptr) return nullptr;
        for (const auto& b : bodies)
            if (b->rb == rb) return b.get();
        return nullptr;
    }
};

}  // namespace furrow
