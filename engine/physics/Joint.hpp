#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class Registry;
class PhysicsWorld;
class Rigidbody;

enum class JointKind { Configurable, Fixed };

// Ties the Rigidbody on its own object to connectedBody, keeping the relative pose the two had
// when they were joined. An empty connectedBody releases the joint (nothing holds either body);
// the change takes effect at the next physics step.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    // Anchor on this object, in its local space.
    Vector3 anchor;
    bool enableCollision = false;

    virtual JointKind kind() const = 0;
    // Whether a Bullet constraint currently holds the two bodies.
    bool isJoined() const { return joined_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Joint() override;

    static void Register(Registry& r);

private:
    friend class PhysicsWorld;
    friend class JointSet;
    PhysicsWorld* world_ = nullptr;
    bool joined_ = false;
};

}  // namespace furrow
