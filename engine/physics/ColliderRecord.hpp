#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"

struct btBroadphaseProxy;

namespace furrow {

struct BodyRecord;
class Transform;

// What the physics system keeps for one Collider: the body it belongs to, its fixed Bullet body
// when static, and its shape in the world after the last step for the trigger overlap tests.
struct ColliderRecord {
    // Bullet user index of the bodies made for such records.
    static constexpr int kTag = 2;

    Collider* c = nullptr;
    std::uint64_t id = 0;
    std::uint64_t order = 0;  // rises with each collider added: the world's list is in this order
    BodyRecord* owner = nullptr;
    bool resolved = false;
    bool trigger = false;
    std::size_t chain = 0;
    // Static colliders are fixed Bullet bodies of their own.
    std::unique_ptr<btCollisionShape> fixedShape;
    std::unique_ptr<btRigidBody> fixed;
    Vector3 fixedDims;
    Vector3 fixedPos;
    Quaternion fixedRot;
    // Offset from the owning body, taken when its shape was built.
    Vector3 localPos;
    Quaternion localRot;
    // Shape in the world after this step.
    ColliderShape kind = ColliderShape::Box;
    Vector3 half;
    float radius = 0;
    Vector3 wpos;
    Quaternion wrot;
    Vector3 axis[3];
    Vector3 lo, hi;
    // In the trigger search's broadphase, with the group and bounds it was last given.
    btBroadphaseProxy* proxy = nullptr;
    int proxyGroup = 0;
    Vector3 proxyLo, proxyHi;
    // For a static collider: the transforms from its object up to the root with the local values
    // its shape was taken from, and its own dimensions then. While all read the same, the shape
    // stands and the parent chain is the same.
    struct Link {
        const Transform* t;
        std::uint64_t local[5];  // localPosition, localRotation and localScale as bytes
    };
    std::vector<Link> links;
    Vector3 linkCenter, linkDims;
    std::uint64_t linkTree = 0;  // Transform::TreeGeneration() when the chain was last walked
    bool stands = false;  // found by the last sync
    // Its shape was taken again, or its body moved it, since the trigger search last looked.
    bool moved = false;
    // In the trigger search's list of colliders to place, moved or not.
    bool queued = false;
    // axis, lo and hi are those of wpos, wrot and the size.
    bool finished = false;

    // Identifies the chain of objects from the collider up to its root.
    std::size_t ChainOf() const;
    // World-space shape from the collider's own transform.
    void ShapeFromTransform();
    // Box axes and bounds from wpos, wrot and the size.
    void FinishShape();
    std::unique_ptr<btCollisionShape> MakeShape() const;
    // A static collider's shape from its transform, remembered with what it was taken from.
    void TakeStaticShape();
    bool StaticShapeStands();
    bool Overlaps(const ColliderRecord& other) const;
};

// What a sync's look at the colliders reads, as the last sync left it: each transform of the
// static colliders' chains once, with the values their shapes were taken from, each static
// collider's trigger flag, centre and size, and each other collider's trigger flag. While all read
// the same and no object changed parent, every static shape stands and no owner changes, so the
// colliders need not be looked at one by one.
class StandWatch {
public:
    // From the colliders after a sync; holds nothing when some collider would not stand as it is.
    void Take(const std::vector<std::unique_ptr<ColliderRecord>>& colliders);
    bool Holds() const;

    // Forty watched bytes and where they lie: a transform's local values, or a static collider's
    // fields from its trigger flag to its size. Transforms and colliders alike are one pass over
    // one array, the copies aligned so that each is read as an operand.
    struct alignas(16) Span {
        std::uint64_t bytes[5];
        const unsigned char* at;
    };

private:
    struct Owned {
        const Collider* c;
        bool trigger;
    };
    void Watch(const unsigned char* at);
    std::vector<Span> spans_;
    std::vector<Owned> owned_;
    std::vector<int> slots_;  // spans_ by transform, for Take
    std::uint64_t tree_ = 0;
    bool valid_ = false;
};

}  // namespace furrow
