#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/AdFormat.hpp"
#include "kit/ads/ShowResult.hpp"

namespace furrow {

class TaskThread;
using AdsCallbackThread = TaskThread;
class AdsDriver;
class Engine;

// The simulated ad network of one engine: its settings, the clocks of loads and shows on the
// engine's unscaled time, the video-ads package's state and the plug-in's callback thread.
// Bound to the current engine on first use and ended with that engine (its driver object goes),
// so each engine starts from the defaults. Main thread only.
class AdsRuntime {
public:
    struct Settings {
        bool fill[2] = {true, true};  // by AdFormat
        double loadLatency = 1;
        double adDuration = 2;
        AdEnding rewardedEnding = AdEnding::Watched;
        bool videoAdsReady = false;
        ShowResult videoAdsResult = ShowResult::Finished;
    };
    struct VideoAdsState {
        bool initialized = false;
        std::string gameId;
        bool testMode = false;
        bool showing = false;
        std::string placement;
    };
    struct Counters {
        int loads[2] = {0, 0};
        int shows[2] = {0, 0};
        std::vector<std::string> videoAdsShows;
    };

    // The runtime of the current engine, made (with its driver object) on first use from the engine's
    // thread; another thread that comes first gets a runtime of its own that does nothing.
    static AdsRuntime& Get();
    // The live runtime, without binding one (null when none).
    static AdsRuntime* Existing();
    // Counts runtimes: a plug-in client that outlived its engine sees a new epoch and starts over.
    static std::uint64_t Epoch();
    // From the driver: the frame's tick, and the end of the engine.
    static void TickFrom(AdsDriver* driver);
    static void DriverGone(const AdsDriver* driver);

    ~AdsRuntime();
    AdsRuntime(const AdsRuntime&) = delete;
    AdsRuntime& operator=(const AdsRuntime&) = delete;

    Settings settings;
    VideoAdsState video;
    Counters counters;

    // Unscaled engine seconds (0 without an engine).
    std::uint64_t epoch() const { return epoch_; }
    double Now() const;
    // Runs fn on the main thread in the first tick at or after `due`; timers with equal due run in
    // the order they were set.
    void At(double due, const void* owner, std::function<void()> fn);
    void Cancel(const void* owner);
    bool HasPending() const { return !timers_.empty(); }
    // From a timer: fn runs on the callback thread (or is posted from there to the main thread,
    // when the plug-in raises its events there). The tick waits for the thread before it ends,
    // so what a frame raised has reached the main-thread queue when the frame is over.
    void RaiseOnCallbackThread(std::function<void()> fn);
    // Runs a package callback on the main thread inside the engine's callback boundary.
    void RunCallback(const char* what, const std::function<void()>& fn);
    // Records an effect on the engine's trace.
    void Note(std::string_view detail) const;

private:
    struct Timer {
        double due;
        std::uint64_t seq;
        const void* owner;
        std::function<void()> fn;
    };

    explicit AdsRuntime(Engine* engine);
    void Tick();
    void Flush();
    void Shutdown();

    Engine* engine_;
    AdsDriver* driver_ = nullptr;
    std::uint64_t epoch_;
    std::vector<Timer> timers_;
    std::uint64_t nextSeq_ = 0;
    std::vector<std::function<void()>> batch_;
    std::unique_ptr<AdsCallbackThread> thread_;
};

}  // namespace furrow
