// The player's speed against real time: a scripted ten-minute session of the player fixture scene (taps, pause
// and resume, the back key, a rewarded video, driving), and every playthrough of the game as CTest plays them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Core.hpp"
#include "player/Player.hpp"
#include "player/PlayerBackends.hpp"
#include "player/ScriptBatch.hpp"
#include "player/ScriptParser.hpp"

// The fixture components live with the player tests; the benchmark builds them in rather than keep a copy.
#include "tests/player/FixtureCar.cpp"
#include "tests/player/FixtureHud.cpp"
#include "tests/player/FixtureOffer.cpp"
#include "tests/player/FixtureTimer.cpp"
#include "tests/player/FixtureWorld.cpp"
#include "tests/player/FixtureZone.cpp"

namespace {

using namespace furrow;

constexpr int kRounds = 60;
constexpr double kGameSeconds = kRounds * 10.0;

Script TenMinutes() {
    std::ostringstream s;
    s << "open PlayerFixture\nvideo ready\n";
    for (int i = 0; i < kRounds; ++i) {
        // Each round is 10 s of game clock: the taps take none, the driving 5 s and the wait 5 s.
        s << "tap HUD/Earn\n"
             "tap HUD/PauseFtn\n"
             "tap HUD/PausePanel/ResumeFtn\n"
             "tap Offer/WatchVideo\n"
             "drive throttle 0.5 steer 0.3 for 5\n"
             "wait 5\n"
             "expect scene PlayerFixture\n";
    }
    s << "expect key v_Cash >= " << kRounds * 5 << "\n";
    auto parsed = ScriptParser::Parse(s.str(), "bench.play");
    return std::get<Script>(parsed);
}

PlayerOptions Options() {
    PlayerOptions o;
    o.extraAssetDirs = {std::filesystem::path(FURROW_SOURCE_DIR) / "tests/fixtures/player"};
    o.configureBackends = [](PlayerBackends& b, Engine&) { FixtureWorld::UseFixtureBackends(b); };
    return o;
}

void BM_PlayerTenMinuteSession(benchmark::State& state) {
    FixtureWorld::RegisterTypes();
    const Script script = TenMinutes();
    const PlayerOptions options = Options();
    std::ostringstream sink;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const PlayResult result = Player::Play(script, options, sink);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.exitCode != 0) {
            state.SkipWithError(result.message.c_str());
            return;
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_seconds"] = kGameSeconds;
    // Goal: at least 1000.
    state.counters["times_real_time"] = kGameSeconds * runs / wall;
    state.counters["frames_per_wall_second"] = kGameSeconds * 60 * runs / wall;
}
BENCHMARK(BM_PlayerTenMinuteSession)->Unit(benchmark::kMillisecond);

// The playthroughs, named by their path from the source root as CTest names them, in that order.
std::vector<std::string> Playthroughs() {
    const std::filesystem::path root(FURROW_SOURCE_DIR);
    std::vector<std::string> names;
    for (const char* dir : {"tests/e2e", "assets/scripts"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root / dir)) {
            if (entry.path().extension() == ".play")
                names.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Scripts shorter than this on the game clock mostly measure loading their scene.
constexpr double kLongScript = 10;

// Each playthrough on a fresh engine and store, with the options of the e2e tests, in a child forked from
// this process as `furrow play` runs several scripts: the game's statics would carry from one script into
// the next otherwise. Each child times its own play (loading included, fork and exit not). The slowest
// script against real time bounds how fast a recorded session can be replayed.
void BM_PlayerEveryPlaythrough(benchmark::State& state) {
    const std::filesystem::path root(FURROW_SOURCE_DIR);
    const std::vector<std::string> scripts = Playthroughs();
    PlayerOptions options;
    options.extraAssetDirs = {root / "tests/fixtures/game"};
    std::vector<double> game(scripts.size(), 0), wall(scripts.size(), 0);
    const auto play = [&](const std::string& script) {
        std::ostringstream sink;
        return Player::PlayFile(root / script, script, options, sink);
    };
    for (auto _ : state) {
        const auto entries = ScriptBatch::Run(scripts, play);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].result.exitCode != 0) {
                state.SkipWithError(entries[i].result.message.c_str());
                return;
            }
            game[i] += entries[i].result.gameSeconds;
            wall[i] += entries[i].playSeconds;
        }
    }
    double gameTotal = 0, wallTotal = 0;
    double minAll = std::numeric_limits<double>::infinity(), minLong = minAll;
    std::string slowest, slowestLong;
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        gameTotal += game[i];
        wallTotal += wall[i];
        const double ratio = game[i] / wall[i];
        if (ratio < minAll) {
            minAll = ratio;
            slowest = scripts[i];
        }
        const double runs = static_cast<double>(state.iterations());
        if (game[i] / runs >= kLongScript && ratio < minLong) {
            minLong = ratio;
            slowestLong = scripts[i];
        }
    }
    // Goal: times_real_time_min at least 3000.
    state.counters["scripts"] = static_cast<double>(scripts.size());
    state.counters["times_real_time_min"] = minAll;
    state.counters["times_real_time_min_10s"] = minLong;
    state.counters["times_real_time_total"] = gameTotal / wallTotal;
    state.SetLabel(fmt::format("slowest {}, of >= 10 s {}", slowest, slowestLong));
}
// The children do the work: the time of this process alone would say nothing.
BENCHMARK(BM_PlayerEveryPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
