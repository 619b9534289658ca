#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"

class btActionInterface;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace furrow {

class Collider;
class Joint;
class Rigidbody;

// The physics system of one engine, on Bullet. Components register themselves while enabled on
// an active object; each step brings Bullet in line with them (bodies, shapes, flags, joints,
// poses moved by code), advances Bullet by one fixed step, writes dynamic poses back to the
// transforms, then finds trigger overlaps and new contacts and delivers their callbacks.
// The Bullet world is rebuilt for every scene so runs repeat exactly.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics system of Engine::Current() (null when it has none).
    static PhysicsWorld* Current();
    static PhysicsWorld* Of(const Engine& engine);

    Engine& engine() const { return engine_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);

    // EngineSystem
    void Step(double dt) override;
    void OnSceneUnloading() override;

    // Brings Bullet in line with the components now (a step does this first anyway).
    void Sync();
    // For kits that add Bullet actions: the world and a body, built on demand.
    btDiscreteDynamicsWorld* bulletWorld();
    btRigidBody* BulletBody(Rigidbody& rb);
    // Adds a Bullet action (such as a raycast vehicle) working on rb's body, run at the start of
    // each Bullet step. It is taken out again, never deleted, when that body or the world goes;
    // the owner notices through rb.bodyGeneration(). Removing an unknown action does nothing.
    void AddAction(btActionInterface* action, Rigidbody& rb);
    void RemoveAction(btActionInterface* action);
    // Changes whenever the Bullet world is rebuilt.
    std::uint64_t worldGeneration() const { return worldGeneration_; }

    // Counters for benchmarks: steps taken, time inside Bullet's step, time in the whole Step.
    std::uint64_t steps() const { return steps_; }
    std::uint64_t bulletNanoseconds() const { return bulletNs_; }
    std::uint64_t stepNanoseconds() const { return stepNs_; }
    std::size_t bodyCount() const;
    std::size_t awakeBodyCount() const;
    std::size_t colliderCount() const;
    std::size_t triggerPairCount() const;

    // Called by the physics components.
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void Add(Collider* c);
    void Remove(Collider* c);
    void Forget(Collider* c);
    void Add(Joint* j);
    void Remove(Joint* j);

private:
    struct Impl;
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0, -9.81f, 0};
    std::uint64_t worldGeneration_ = 0;
    std::uint64_t steps_ = 0, bulletNs_ = 0, stepNs_ = 0;
};

// What the engine calls to create its physics system.
std::unique_ptr<EngineSystem> CreatePhysicsWorld(Engine& engine);

}  // namespace furrow
