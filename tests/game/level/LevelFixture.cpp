/*
 * Builds a fresh engine for each level test and holds the helpers that open scenes, press buttons
 * and read back what is shown or logged. SetUp registers the types and resets the process-wide
 * statics before it creates the engine, then subscribes a listener that counts click sounds.
 * TearDown takes the listener off before it destroys the engine.
 */
#include "LevelFixture.hpp"

#include "engine/ui/Button.hpp"
#include "game/GameTypes.hpp"
#include "game/level/feedback/ButtonClick.hpp"
#include "game/level/vehicles/tractorSelection.hpp"
#include "kit/KitTypes.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::leveltest {

void LevelTest::SetUp() {
    RegisterKitTypes(Registry::Global());
    RegisterGameTypes(Registry::Global());
    // Statics outlive an engine, so a tractor chosen in one test would otherwise carry over into
    // the next.
    tractorSelection::witchCar = 0;
    VehicleSettings::Reset();
    EngineConfig cfg;
    cfg.assetsDir = FURROW_SOURCE_DIR "/assets";
    cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/game"};
    engine = std::make_unique<Engine>(cfg);
    // The lambda captures this, so the subscription must end before the fixture is destroyed.
    listener_ = engine->trace().Subscribe([this](const TraceEvent& e) {
        if (e.kind == TraceKind::Audio && e.subject == "click") ++clicks_;
    });
}

void LevelTest::TearDown() {
    // Needs a live engine, so it has to come before the reset.
    engine->trace().Unsubscribe(listener_);
    engine.reset();
    VehicleSettings::Reset();
}

void LevelTest::Open(const std::string& scene) {
    auto err = engine->LoadSceneNow(scene);
    ASSERT_FALSE(err.has_value()) << err->message;
}

void LevelTest::Press(const std::string& path) {
    auto* b = Comp<Button>(path);
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->Press()) << path;
}

void LevelTest::Back() {
    engine->input().PressKey(27);
    engine->RunFrame();
    // Handlers that act on release, as the HUD's does, run in the frame after this.
    engine->input().ReleaseKey(27);
    engine->RunFrame();
}

bool LevelTest::Shown(const std::string& path) const {
    SceneObject* g = Find(path);
    // A path that finds no object reads as not shown, just like a hidden object.
    return g != nullptr && g->activeInHierarchy();
}

bool LevelTest::LoadedOrTried(const std::string& scene) const {
    if (engine->activeScene()->name == scene) return true;
    auto err = engine->lastLoadError();
    // The quotes keep a scene name from matching inside a longer one.
    return err && err->message.find("\"" + scene + "\"") != std::string::npos;
}

bool LevelTest::LogHas(const std::string& part) const {
    for (const auto& l : engine->logLines())
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

int LevelTest::ErrorLines() const {
    int n = 0;
    for (const auto& l : engine->logLines())
        if (l.level == LogLevel::Error) ++n;
    return n;
}

}  // namespace furrow::leveltest
