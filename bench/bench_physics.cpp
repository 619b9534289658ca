// One vehicle driving a circle among 20 other bodies and a few triggers: the Bullet step
// alone against everything else the engine does per frame, and heap allocations per frame
// (Bullet's included). Then the same scene with ten and a hundred times the triggers or bodies,
// for the whole physics step's growth.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "engine/core/Core.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kit/KitTypes.hpp"
#include "kit/vehicle/VehicleController.hpp"
#include "kit/vehicle/VehicleRaycaster.hpp"

namespace {

using namespace furrow;

SceneObject* Box(Engine& e, const std::string& name, Vector3 at, Vector3 size, float mass) {
    SceneObject* g = e.CreateObject(name);
    g->transform()->localPosition = at;
    if (mass > 0) g->AddComponent<Rigidbody>()->mass = mass;
    g->AddComponent<BoxCollider>()->size = size;
    return g;
}

void BuildScene(Engine& e, int triggers = 6, int bodies = 20) {
    Box(e, "Ground", {0, -0.5f, 0}, {400, 1, 400}, 0);
    SceneObject* car = Box(e, "Car", {0, 1.3f, -20}, {2, 1, 4}, 800);
    auto* v = car->AddComponent<VehicleController>();
    v->engineRunning = true;
    v->canControl = false;
    v->throttle = 0.6f;
    v->steer = 0.35f;
    v->maxSpeed = 30;
    // Twenty bodies well outside the car's circle: boxes, balls and a hitched pair.
    for (int i = 0; i < 18; ++i) {
        const float x = 40.0f + 3.0f * static_cast<float>(i % 6);
        const float z = 3.0f * static_cast<float>(i / 6);
        if (i % 2 == 0) {
            Box(e, "Crate" + std::to_string(i), {x, 0.5f, z}, {1, 1, 1}, 10);
        } else {
            SceneObject* b = e.CreateObject("Ball" + std::to_string(i));
            b->transform()->localPosition = {x, 0.5f, z};
            b->AddComponent<Rigidbody>()->mass = 5;
            b->AddComponent<SphereCollider>();
        }
    }
    SceneObject* a = Box(e, "Cart", {-40, 0.5f, 0}, {2, 1, 2}, 50);
    SceneObject* b = Box(e, "Load", {-40, 1.6f, 0}, {1, 1, 1}, 10);
    a->AddComponent<FixedJoint>()->connectedBody = b->GetComponent<Rigidbody>();
    // More resting crates on a grid of their own, away from the first ones.
    for (int i = 20; i < bodies; ++i) {
        const float x = 100.0f + 3.0f * static_cast<float>(i % 30);
        const float z = -100.0f + 3.0f * static_cast<float>(i / 30);
        Box(e, "Crate" + std::to_string(i), {x, 0.5f, z}, {1, 1, 1}, 10);
    }
    // Triggers on the car's path and beside it.
    for (int i = 0; i < 6; ++i) {
        SceneObject* t = e.CreateObject("Trigger" + std::to_string(i));
        t->transform()->localPosition = {12.0f * static_cast<float>(i % 3) - 12.0f, 1,
                                         12.0f * static_cast<float>(i / 3) - 6.0f};
        auto* c = t->AddComponent<BoxCollider>();
        c->isTrigger = true;
        c->size = {4, 2, 4};
    }
    // More triggers in a field beside the circle.
    for (int i = 6; i < triggers; ++i) {
        SceneObject* t = e.CreateObject("Trigger" + std::to_string(i));
        t->transform()->localPosition = {-150.0f + 6.0f * static_cast<float>(i % 50), 1,
                                         30.0f + 6.0f * static_cast<float>(i / 50)};
        auto* c = t->AddComponent<BoxCollider>();
        c->isTrigger = true;
        c->size = {4, 2, 4};
    }
}

std::uint64_t Now() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

void BM_DrivingScene(benchmark::State& state) {
    RegisterVehicleTypes(Registry::Global());
    EngineConfig cfg;
    Engine engine(cfg);
    PhysicsWorld& world = *PhysicsWorld::Of(engine);
    BuildScene(engine);
    engine.RunFrames(600);  // settle: every pair, manifold and pool has been made

    const std::uint64_t bullet0 = world.bulletNanoseconds();
    const std::uint64_t stepTotal0 = world.stepNanoseconds();
    const std::uint64_t steps0 = world.steps();
    const long long allocs0 = bench::allocations.load();
    const std::uint64_t t0 = Now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    const std::uint64_t wall = Now() - t0;
    const long long allocs = bench::allocations.load() - allocs0;  // before the counters allocate
    const double bullet = static_cast<double>(world.bulletNanoseconds() - bullet0);
    const double steps = static_cast<double>(world.steps() - steps0);
    const double f = static_cast<double>(frames);
    state.counters["physics_ns_per_step"] = steps > 0 ? bullet / steps : 0;
    state.counters["engine_ns_per_frame"] = f > 0 ? (static_cast<double>(wall) - bullet) / f : 0;
    // Our own share of the physics step: syncing, write-back, trigger and contact lists.
    state.counters["world_ns_per_step"] =
        steps > 0 ? (static_cast<double>(world.stepNanoseconds() - stepTotal0) - bullet) / steps : 0;
    state.counters["steps_per_frame"] = f > 0 ? steps / f : 0;
    state.counters["engine_vs_step"] = bullet > 0 ? (static_cast<double>(wall) - bullet) / bullet : 0;
    state.counters["allocs_per_frame"] = f > 0 ? static_cast<double>(allocs) / f : 0;
    state.counters["vehicle_kmh"] = engine.FindByPath("Car")->GetComponent<VehicleController>()->speed();
}
BENCHMARK(BM_DrivingScene)->Unit(benchmark::kMicrosecond);

// The whole physics step (Bullet's and ours) per step, with the given triggers and bodies.
void StepCost(benchmark::State& state, int triggers, int bodies) {
    RegisterVehicleTypes(Registry::Global());
    EngineConfig cfg;
    Engine engine(cfg);
    PhysicsWorld& world = *PhysicsWorld::Of(engine);
    BuildScene(engine, triggers, bodies);
    engine.RunFrames(300);
    const std::uint64_t ns0 = world.stepNanoseconds();
    const std::uint64_t steps0 = world.steps();
    for (auto _ : state) engine.RunFrame();
    const double steps = static_cast<double>(world.steps() - steps0);
    state.counters["ns_per_step"] = steps > 0 ? static_cast<double>(world.stepNanoseconds() - ns0) / steps : 0;
    state.counters["awake_bodies"] = static_cast<double>(world.awakeBodyCount());
}

void BM_Triggers(benchmark::State& state) { StepCost(state, static_cast<int>(state.range(0)), 20); }
BENCHMARK(BM_Triggers)->Arg(6)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_Bodies(benchmark::State& state) { StepCost(state, 6, static_cast<int>(state.range(0))); }
BENCHMARK(BM_Bodies)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One wheel ray as the vehicle casts it, down from inside the chassis onto the ground, with each of
// Bullet's ray-test variants: the sub-simplex cast, the GJK cast (what the vehicle uses: the
// sub-simplex one is coarse on large boxes), either with the normal kept unflipped, and with the
// chassis left out by collision groups instead of by the callback; and the kit's own raycaster, which
// solves a box face exactly and leaves the rest to the GJK cast.
enum RayVariant { kSubsimplex, kGjk, kGjkUnflipped, kGjkGroups, kKit };

struct WheelRay final : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self, int variant)
        : ClosestRayResultCallback(from, to), self_(variant == kGjkGroups ? nullptr : self) {
        if (variant != kSubsimplex) m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        if (variant == kGjkUnflipped) m_flags |= btTriangleRaycastCallback::kF_KeepUnflippedNormal;
        if (variant == kGjkGroups) m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && o->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self_;
};

void BM_WheelRay(benchmark::State& state) {
    RegisterVehicleTypes(Registry::Global());
    EngineConfig cfg;
    Engine engine(cfg);
    PhysicsWorld& world = *PhysicsWorld::Of(engine);
    BuildScene(engine);
    engine.RunFrames(60);
    btDiscreteDynamicsWorld* bw = world.bulletWorld();
    const btRigidBody* chassis = world.BulletBody(*engine.FindByPath("Car")->GetComponent<Rigidbody>());
    const btVector3 at = chassis->getWorldTransform().getOrigin();
    const int variant = static_cast<int>(state.range(0));
    double hitY = 0;
    VehicleRaycaster kit(bw, chassis);
    for (auto _ : state) {
        const btVector3 from = at + btVector3(0.8f, -0.2f, 1.5f);
        const btVector3 to = from - btVector3(0, 1.5f, 0);
        if (variant == kKit) {
            btVehicleRaycaster::btVehicleRaycasterResult hit;
            const bool hits = kit.castRay(from, to, hit) != nullptr;
            benchmark::DoNotOptimize(hit.m_hitPointInWorld);
            hitY = hits ? static_cast<double>(hit.m_hitPointInWorld.y()) : -1;
            continue;
        }
        WheelRay cb(from, to, chassis, variant);
        bw->rayTest(from, to, cb);
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
        hitY = cb.hasHit() ? static_cast<double>(cb.m_hitPointWorld.y()) : -1;
    }
    state.counters["hit_y"] = hitY;
}
BENCHMARK(BM_WheelRay)
    ->Arg(kSubsimplex)
    ->Arg(kGjk)
    ->Arg(kGjkUnflipped)
    ->Arg(kGjkGroups)
    ->Arg(kKit)
    ->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
