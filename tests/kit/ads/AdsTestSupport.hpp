#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Core.hpp"
#include "kit/KitTypes.hpp"
#include "kit/ads/AdsPlugin.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::adstest {

// What a handler saw: where it ran, and the frame in which the main thread took it over.
struct Arrival {
    std::string what;
    std::uint64_t frame;
};

// A handler's trip as a gateway makes it: note the raising thread, hand over to the main queue.
class Handover {
public:
    explicit Handover(Engine& e) : engine_(&e) {}

    // Called on whatever thread raises the event.
    void Raised(const std::string& what) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            threads_.push_back(std::this_thread::get_id());
        }
        Engine* e = engine_;
        auto* self = this;
        e->mainThread().Post([self, e, what] { self->arrivals.push_back({what, e->frame()}); });
    }
    std::vector<std::thread::id> threads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }

    std::vector<Arrival> arrivals;  // main thread only

private:
    Engine* engine_;
    std::mutex mutex_;
    std::vector<std::thread::id> threads_;
};

class AdsTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAdsTypes(Registry::Global());
        Start(Platform::Android);
    }
    void TearDown() override {
        engine.reset();
        AdsPlugin::SetRaiseEventsOnMainThread(false);
    }
    void Start(Platform platform) {
        engine.reset();
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/assets";
        cfg.platform = platform;
        engine = std::make_unique<Engine>(cfg);
    }
    // Runs frames until pred holds (at most limit frames); the frame it first held in, or 0.
    template <class Pred>
    std::uint64_t RunUntil(Pred pred, int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            engine->RunFrame();
            if (pred()) return engine->frame();
        }
        return 0;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace furrow::adstest
