/*
 * Registers the test components, then gives each test a fresh engine over the fixture assets and
 * an empty journal; tests call Open to load a scene.
 */
#include "EngineFixture.hpp"

namespace furrow::testing {

std::vector<std::string>& Probe::Journal() {
    // Static, so it outlives the engines and all probes share it; SetUp has to clear what the
    // previous test left.
    static std::vector<std::string> j;
    return j;
}

void Probe::Register(Registry& r) {
    // These strings are the names that calls such as CallLater("Ping", 1.0f) use. logFixed is not
    // among them, so tests set it from C++.
    r.Type<Probe>("Probe")
        .Field("label", &Probe::label)
        .Field("other", &Probe::other)
        .Field("peer", &Probe::peer)
        .Field("count", &Probe::count)
        .Field("logUpdates", &Probe::logUpdates)
        .Method("Ping", &Probe::Ping)
        .Method("Say", &Probe::Say)
        .Method("ShowOther", &Probe::ShowOther)
        .Method("TouchPeer", &Probe::TouchPeer);
}

void Counter::Register(Registry& r) { r.Type<Counter>("Counter").Field("updates", &Counter::updates); }

void RegisterTestTypes() {
    Probe::Register(Registry::Global());
    Counter::Register(Registry::Global());
}

void EngineTest::SetUp() {
    RegisterTestTypes();
    Probe::Journal().clear();
    EngineConfig cfg;
    cfg.assetsDir = FURROW_SOURCE_DIR "/tests/fixtures/engine";
    engine = std::make_unique<Engine>(cfg);
}

void EngineTest::TearDown() { engine.reset(); }

void EngineTest::Open(const std::string& scene) {
    auto err = engine->LoadSceneNow(scene);
    // A fatal assertion leaves just Open, so the calling test goes on after a failed load.
    ASSERT_FALSE(err.has_value()) << err->message;
}

bool EngineTest::LogHas(const std::string& part) const {
    for (const auto& l : engine->logLines()) {
        if (l.text.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace furrow::testing
