#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class btRigidBody;

namespace furrow {

class Registry;
class PhysicsWorld;

// Bit flags of Rigidbody::constraints (world axes).
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A simulated body. The colliders on its object and on children without a body of their own
// form its shape. Field changes take effect at the next physics step: a kinematic body
// follows its transform and is moved by nothing else; clearing the flag lets it fall from rest.
class Rigidbody final : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = kFreezeNone;

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 w);
    // Speed in metres per second.
    float speed() const { return velocity().magnitude(); }

    // Pose of the simulated body (the transform's until the body exists).
    Vector3 position() const;
    Quaternion rotation() const;

    // Accumulated and applied at the next step; ignored while kinematic.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // The Bullet body while simulated, else null; bodyGeneration changes whenever it is recreated.
    btRigidBody* bulletBody() const { return body_; }
    std::uint64_t bodyGeneration() const { return generation_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody() override;

    static void Register(Registry& r);

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    btRigidBody* body_ = nullptr;
    std::uint64_t generation_ = 0;
    Vector3 pendingForce_, pendingTorque_, pendingImpulse_, pendingAngularImpulse_;
    Vector3 pendingVelocityChange_;
    Vector3 storedVelocity_, storedAngularVelocity_;
    bool hasPending_ = false;
    bool velocitySet_ = false, angularVelocitySet_ = false;  // since the last sync
};

}  // namespace furrow
