/*
 * Gives each test an engine on its own save file, and short calls that drive it by object path.
 * SetUp puts the process-wide statics back first and then builds the engine through OnStart, which
 * Relaunch reuses on the same file. The listener sits on the engine's trace, so it is subscribed
 * again for each new engine, while the click count runs on across launches; tests compare it with
 * an earlier reading.
 */
#include "FrontFixture.hpp"

#include <unistd.h>

#include "engine/ui/Button.hpp"
#include "game/GameTypes.hpp"
#include "game/frontend/DeviceClock.hpp"
#include "game/level/fuel/FuelingTractor.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/KitTypes.hpp"
#include "kit/ads/AdsSimulator.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::fronttest {

void FrontTest::SetUp() {
    RegisterKitTypes(Registry::Global());
    RegisterGameTypes(Registry::Global());
    TavmoSdk::ResetProcessState();
    FuelingTractor::fuelingStart = false;
    VehicleSettings::Reset();
    DeviceClock::SetSource({});
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep runs side by side from sharing a store.
    save_ = std::filesystem::temp_directory_path() /
            ("furrow-front-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() + ".db");
    std::filesystem::remove(save_);
    config.assetsDir = FURROW_SOURCE_DIR "/assets";
    config.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/game"};
    config.savePath = save_;
    OnStart();
}

void FrontTest::OnStart() {
    engine = std::make_unique<Engine>(config);
    AdsSimulator::Reset();
    listener_ = engine->trace().Subscribe([this](const TraceEvent& e) {
        if (e.kind == TraceKind::Audio && e.subject == "click") ++clicks_;
    });
}

void FrontTest::TearDown() {
    // The trace belongs to the engine, so the listener has to go before the reset.
    engine->trace().Unsubscribe(listener_);
    engine.reset();
    TavmoSdk::ResetProcessState();
    // A test's clock source may hold references to that test's locals and must not outlive it.
    DeviceClock::SetSource({});
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save_.string() + suffix);
}

void FrontTest::Relaunch() {
    engine->trace().Unsubscribe(listener_);
    engine.reset();
    TavmoSdk::ResetProcessState();
    OnStart();
}

void FrontTest::Open(const std::string& scene) {
    // A failed ASSERT returns only from this helper; the calling test runs on.
    const auto err = engine->LoadSceneNow(scene);
    ASSERT_FALSE(err.has_value()) << err->message;
    engine->RunFrame();
}

void FrontTest::Press(const std::string& path) {
    auto* b = Comp<Button>(path);
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->Press()) << path;
}

void FrontTest::Back() {
    engine->input().PressKey(27);
    engine->RunFrame();
    // Without the release, the next Back would find the key still down.
    engine->input().ReleaseKey(27);
    engine->RunFrame();
}

void FrontTest::WatchVideoThen(const std::string& buttonPath) {
    AdsSimulator::SetVideoAdsReady(true);
    Press(buttonPath);
    engine->RunFor(AdsSimulator::adDuration() + 0.5);
}

bool FrontTest::Shown(const std::string& path) const {
    SceneObject* g = Find(path);
    return g != nullptr && g->activeInHierarchy();
}

bool FrontTest::SelfActive(const std::string& path) const {
    // Reads the object's own flag, so a tick inside a closed panel can still be checked.
    SceneObject* g = Find(path);
    return g != nullptr && g->activeSelf();
}

std::vector<std::string> FrontTest::Toasts() const {
    AndroidBridge::WaitForUiThread();
    std::vector<std::string> texts;
    for (const ToastRecord& t : AndroidBridge::toasts()) texts.push_back(t.text);
    return texts;
}

int FrontTest::ErrorLines() const {
    int n = 0;
    for (const auto& l : engine->logLines()) n += l.level == LogLevel::Error ? 1 : 0;
    return n;
}

std::string FrontTest::Errors() const {
    std::string all;
    for (const auto& l : engine->logLines())
        if (l.level == LogLevel::Error) all += l.text + "\n";
    return all;
}

}  // namespace furrow::fronttest
