#pragma once
// The state of a PhysicsWorld, shared by its source files.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/BodyRecord.hpp"
#include "engine/physics/ColliderRecord.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/JointSet.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PooledDispatcher.hpp"
#include "engine/physics/PooledSolver.hpp"
#include "engine/physics/TriggerTracker.hpp"

namespace furrow {

struct PhysicsWorld::Impl {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<PooledDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<PooledSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::uint64_t colliderOrder = 0;
    JointSet joints;
    std::vector<std::pair<btActionInterface*, BodyRecord*>> actions;
    bool resetPending = true;
    bool topologyDirty = true;
    // Something a sleeping body may rest on moved or went: every body wakes at the end of the sync.
    bool wakeAll = false;
    std::uint64_t chainTree = ~std::uint64_t{0};  // Transform::TreeGeneration() at the last owner check
    StandWatch standing;
    bool allStand = false;  // found by the last owner check: no collider needs a look

    TriggerTracker triggers;
    ContactTracker contacts;

    BodyRecord* Find(const Rigidbody* rb) const { return BodyRecord::Of(bodies, rb); }
    // The body a collider belongs to: the nearest on its object or an ancestor.
    BodyRecord* FindOwner(const Collider* c) const;
    void DropFixed(ColliderRecord& cr);
    void DropBody(BodyRecord& br);
    void Teardown();

    // Sync's parts, in order.
    void MakeWorld(Vector3 gravity);
    void ResolveOwners();
    void SyncBody(BodyRecord& b, Vector3 gravity, double dt);
    void SyncStatic(ColliderRecord& cr);
};

}  // namespace furrow
