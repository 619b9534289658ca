// The player's speed: a scripted ten-minute session of the player fixture scene (taps, pause and resume,
// the back key, a rewarded video, driving) on the simulated clock, against real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <variant>

#include "engine/core/Core.hpp"
#include "player/Player.hpp"
#include "player/PlayerBackends.hpp"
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

}  // namespace

BENCHMARK_MAIN();
