// One vehicle driving a circle among 20 other bodies and a few triggers: the Bullet step
// alone against everything else the engine does per frame, and heap allocations per frame
// (Bullet's included).
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Core.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "kit/KitTypes.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace {

std::atomic<long long> allocations{0};

void* CountedAlloc(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void CountedFree(void* p) { std::free(p); }

// Bullet allocates through its own hook; route it through the counter before any world exists.
const bool bulletHooked = [] {
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    return true;
}();

}  // namespace

// Counting replacements of the global allocation functions; malloc and free underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace furrow;

SceneObject* Box(Engine& e, const std::string& name, Vector3 at, Vector3 size, float mass) {
    SceneObject* g = e.CreateObject(name);
    g->transform()->localPosition = at;
    if (mass > 0) g->AddComponent<Rigidbody>()->mass = mass;
    g->AddComponent<BoxCollider>()->size = size;
    return g;
}

void BuildScene(Engine& e) {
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
    // Triggers on the car's path and beside it.
    for (int i = 0; i < 6; ++i) {
        SceneObject* t = e.CreateObject("Trigger" + std::to_string(i));
        t->transform()->localPosition = {12.0f * static_cast<float>(i % 3) - 12.0f, 1,
                                         12.0f * static_cast<float>(i / 3) - 6.0f};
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
    const long long allocs0 = allocations.load();
    const std::uint64_t t0 = Now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    const std::uint64_t wall = Now() - t0;
    const long long allocs = allocations.load() - allocs0;  // before the counters allocate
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

}  // namespace

BENCHMARK_MAIN();
