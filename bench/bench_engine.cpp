// Frame cost of the engine core: a scene of 300 components with OnFrame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/Core.hpp"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace furrow {
namespace {

class Spinner : public Component {
public:
    float angle = 0;
    static void Register(Registry& r) { r.Type<Spinner>("BenchSpinner"); }
    void OnFrame() override {
        angle += 90.0f * Time::Delta();
        transform()->localRotation = Quaternion::Euler(0, angle, 0);
    }
};

void BM_Frame300Updates(benchmark::State& state) {
    Spinner::Register(Registry::Global());
    EngineConfig cfg;
    Engine engine(cfg);
    for (int i = 0; i < 300; ++i) engine.CreateObject("S" + std::to_string(i))->AddComponent<Spinner>();
    engine.RunFrames(10);  // past OnStart and list growth
    long frames = 0;
    const long before = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    const auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const long allocs = allocations.load() - before;
    state.counters["ns_per_frame"] = ns / static_cast<double>(std::max(1L, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max(1L, frames));
}
BENCHMARK(BM_Frame300Updates);

}  // namespace
}  // namespace furrow

BENCHMARK_MAIN();
