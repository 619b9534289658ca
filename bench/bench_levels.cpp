// Every level scene of the build list in steady driving: loaded, the vehicle handed over by the
// level's own intro, then driven in a wide circle. Reports the engine's time outside Bullet's
// step against that step, heap allocations per frame (Bullet's included) and the whole frame.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AllocationCounter.hpp"
#include "engine/core/Core.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "player/PlaySession.hpp"
#include "player/Player.hpp"

namespace {

using namespace furrow;

// Frames driven before any reading is taken, so the start from rest stays out of the figures.
constexpr int kSettleFrames = 180;
// Frames measured per level, and the divisor of the per-frame counters.
constexpr int kFrames = 720;

// Keeps the order of build.json and takes names containing "Level" but not "Selection". A missing
// or malformed file makes the parse throw, before main has registered a benchmark.
std::vector<std::string> LevelScenes() {
    std::ifstream in(PlayerOptions::DefaultAssetsDir() / "build.json");
    const auto build = nlohmann::json::parse(in);
    std::vector<std::string> levels;
    for (const auto& s : build.at("scenes")) {
        const std::string name = s.get<std::string>();
        if (name.find("Level") != std::string::npos && name.find("Selection") == std::string::npos)
            levels.push_back(name);
    }
    return levels;
}

// The level number in a scene name such as "7Level3HorseCart".
int LevelNumber(const std::string& scene) {
    // Adding 5 steps over "Level": in "7Level3HorseCart" the match is at 1, so atoi starts at
    // index 6, reads 3 and stops at the H. A name that ends in "Level" counts as level 1. The name
    // must contain "Level", which LevelScenes ensures.
    const std::size_t at = scene.find("Level") + 5;
    return at < scene.size() ? std::atoi(scene.c_str() + at) : 1;
}

// A fresh save at that level, the scene opened and its intro played to the first dialog, the
// dialog closed and the engine on (horse levels start with it running).
bool Open(PlaySession& session, const std::string& scene, std::string& error) {
    const int level = LevelNumber(scene);
    std::ostringstream s;
    // Both level keys take the number less one, so level 3 is stored as 2.
    s << "clear-save\nset Crop text \"Wheat\"\nset Sounds text \"SoundOn\"\nset v_Cash int 5000\n"
      << "set currentLevel int " << level - 1 << "\nset UnlockLevelsWheat int " << level - 1 << "\n"
      << "open " << scene << "\nwait-until shown HUD/gotPetrolDlg timeout 16\ntap button:gotitBtnFtn\n";
    std::istringstream lines(s.str());
    std::string line;
    // Lines run one at a time, numbered from 1, so the first failure ends the setup and is
    // reported with its scene and command.
    for (int n = 1; std::getline(lines, line); ++n) {
        const Outcome o = session.RunLine(line, n);
        if (!o.ok()) {
            error = scene + ": " + line + ": " + o.message;
            return false;
        }
    }
    if (VehicleController* v = VehicleAdditions::instance.get(); v != nullptr && !v->engineRunning)
        session.RunLine("tap button:EngineOn");
    session.RunLine("wait 1.2");
    // Looked up again because the wait has run more of the game since the pointer was read.
    if (VehicleAdditions::instance.get() != nullptr) return true;
    error = scene + ": no vehicle handed over";
    return false;
}

// Controls are written again before every frame, on whichever vehicle is current then. With none,
// the frame still runs.
void Drive(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (VehicleController* v = VehicleAdditions::instance.get()) {
            v->canControl = false;
            v->throttle = 0.6f;
            v->steer = 0.4f;
        }
        engine.RunFrame();
    }
}

std::uint64_t Now() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Loading, intro and settling happen with the timer paused. Counters are assigned, not summed,
// which fits the single iteration set in main.
void BM_Level(benchmark::State& state, const std::string& scene) {
    Player::RegisterTypes();
    std::ostringstream sink;
    for (auto _ : state) {
        state.PauseTiming();
        PlayerOptions options;
        PlaySession session(options, sink);
        std::string error;
        if (!Open(session, scene, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Engine& engine = session.engine();
        PhysicsWorld& world = *PhysicsWorld::Of(engine);
        Drive(engine, kSettleFrames);
        state.ResumeTiming();

        // The Bullet time and allocation totals keep running, so the settling drive is removed by
        // subtracting these starting values.
        const std::uint64_t bullet0 = world.bulletNanoseconds();
        const long long allocs0 = bench::allocations.load();
        const std::uint64_t t0 = Now();
        Drive(engine, kFrames);
        const double wall = static_cast<double>(Now() - t0);
        // Read before the counters below are filled, as inserting them allocates too.
        const double allocs = static_cast<double>(bench::allocations.load() - allocs0);
        const double bullet = static_cast<double>(world.bulletNanoseconds() - bullet0);
        // With 30 ms of wall time and 20 ms in Bullet this gives 0.5: the rest of the engine costs
        // half a step.
        state.counters["engine_vs_step"] = bullet > 0 ? (wall - bullet) / bullet : 0;
        state.counters["allocs_per_frame"] = allocs / kFrames;
        state.counters["ns_per_frame"] = wall / kFrames;
        state.counters["bullet_ns_per_frame"] = bullet / kFrames;
        VehicleController* v = VehicleAdditions::instance.get();
        state.counters["vehicle_kmh"] = v != nullptr ? v->speed() : 0;
    }
}

}  // namespace

// The level names are known only at run time, so benchmarks are registered here. Each lambda
// copies its scene name, because it runs after the loop has ended.
int main(int argc, char** argv) {
    for (const std::string& scene : LevelScenes()) {
        benchmark::RegisterBenchmark(("BM_Level/" + scene).c_str(),
                                     [scene](benchmark::State& s) { BM_Level(s, scene); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
