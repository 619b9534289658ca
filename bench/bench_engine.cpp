// Frame cost of the engine core: a scene of 300 components with OnFrame; scene load and unload
// of many roots that reference each other; the load of real level scenes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Core.hpp"
#include "player/PlaySession.hpp"
#include "player/PlayerOptions.hpp"

// The allocation counter lives with the engine tests; the benchmark builds it in rather than keep a copy.
#include "bench/AllocationCounter.hpp"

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
    const long long before = bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    const auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const long long allocs = bench::allocations.load() - before;
    state.counters["ns_per_frame"] = ns / static_cast<double>(std::max(1L, frames));
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max(1L, frames));
}
BENCHMARK(BM_Frame300Updates);

// Each root references the next root and the previous root's component, so every reference
// names an object by path.
class Link : public Component {
public:
    Ref<SceneObject> next;
    Ref<Link> previous;
    static void Register(Registry& r) {
        r.Type<Link>("BenchLink").Field("next", &Link::next).Field("previous", &Link::previous);
    }
    void OnFrame() override {}
};

std::filesystem::path WriteLinkedScene(int roots) {
    const auto dir = std::filesystem::temp_directory_path() / "furrow-bench-engine";
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": []})";
    std::ofstream out(dir / "scenes" / ("Linked" + std::to_string(roots) + ".json"));
    out << R"({"objects": [)";
    for (int i = 0; i < roots; ++i) {
        out << (i == 0 ? "" : ",") << R"({"name": "Root)" << i << R"(", "components": [{"type": "BenchLink", "next": "Root)"
            << (i + 1) % roots << R"(", "previous": "Root)" << (i + roots - 1) % roots << R"(:BenchLink"}]})";
    }
    out << "]}";
    return dir;
}

void BM_LoadUnloadLinkedRoots(benchmark::State& state) {
    Link::Register(Registry::Global());
    const int roots = static_cast<int>(state.range(0));
    EngineConfig cfg;
    cfg.assetsDir = WriteLinkedScene(roots);
    Engine engine(cfg);
    const std::string name = "Linked" + std::to_string(roots);
    double loadMs = 0;
    double unloadMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (engine.LoadSceneNow(name)) {
            state.SkipWithError("the scene did not load");
            return;
        }
        loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine.RunFrame();  // started and scheduled, as a played scene is
        start = std::chrono::steady_clock::now();
        engine.LoadSceneNow("Empty");
        unloadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["load_ms"] = loadMs / n;
    state.counters["unload_ms"] = unloadMs / n;
}
BENCHMARK(BM_LoadUnloadLinkedRoots)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A level scene opened as a script opens it: the game's types, the player's engine and systems. Each
// round leaves for an empty scene, untimed, so every load starts from the same state.
void BM_LoadLevelScene(benchmark::State& state, const std::string& scene) {
    const auto dir = std::filesystem::temp_directory_path() / "furrow-bench-levels";
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": []})";
    PlayerOptions options;
    options.extraAssetDirs = {dir};
    std::ostringstream sink;
    PlaySession session(options, sink);
    Engine& engine = session.engine();
    double loadMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (auto err = engine.LoadSceneNow(scene)) {
            state.SkipWithError(err->message.c_str());
            return;
        }
        loadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        engine.LoadSceneNow("Empty");
        state.ResumeTiming();
    }
    state.counters["load_ms"] = loadMs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK_CAPTURE(BM_LoadLevelScene, 5Level1Cultivate, std::string("5Level1Cultivate"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelScene, 12Level8Harvester, std::string("12Level8Harvester"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace furrow

BENCHMARK_MAIN();
