/*
 * Common ground for the promo tests: each one gets its own engine with the shipped assets and the
 * test scenes, plus helpers to open a scene, press a button by path and count log lines.
 * RewardProbe acts as the button's owner inside those scenes and notes each grant in a list that
 * the tests read. That list and the gateway's static state outlive an engine, so the fixture
 * resets both before a new engine is built.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/ui/Button.hpp"
#include "game/GameTypes.hpp"
#include "game/promo/TavmoSdk.hpp"
#include "kit/KitTypes.hpp"

namespace furrow {

namespace promo_test {

// Stands for an offer button's owner: hands a reward grant to the gateway and records where
// and when each grant ran.
class RewardProbe : public Component {
public:
    struct Grant {
        std::string label;
        std::thread::id thread;
        std::uint64_t frame;
    };
    // One list for the whole process, created on first use. Tests see just their own grants
    // because the fixture's constructor clears it.
    static std::vector<Grant>& Grants() {
        static std::vector<Grant> grants;
        return grants;
    }
    static std::size_t Count(const std::string& label) {
        std::size_t n = 0;
        for (const auto& g : Grants()) n += g.label == label ? 1u : 0u;
        return n;
    }
    // The grant a button's handler hands over.
    static TavmoSdk::Action GrantFor(std::string label) {
        // The label is captured by value because the grant runs long after the caller's string is
        // gone. Thread and frame are read when the grant runs, not when it is handed over.
        return [label] {
            Grants().push_back({label, std::this_thread::get_id(), Engine::Current()->frame()});
        };
    }
    void Watch() { TavmoSdk::ShowVideoAd(GrantFor("button")); }

    static void Register(Registry& r) {
        r.Type<RewardProbe>("RewardProbe").Method("Watch", &RewardProbe::Watch);
    }
};

// A fresh process and engine for each test, with the game's types and the promo fixtures.
class PromoTest : public ::testing::Test {
protected:
    // The work is done here and not in SetUp, so derived fixtures can override SetUp without
    // calling a base version and still find the engine ready. The types are registered before any
    // scene is loaded, since scenes name them.
    explicit PromoTest(Platform platform = Platform::Android) {
        RegisterKitTypes(Registry::Global());
        RegisterGameTypes(Registry::Global());
        RewardProbe::Register(Registry::Global());
        RewardProbe::Grants().clear();
        TavmoSdk::ResetProcessState();
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/assets";
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/game"};
        cfg.platform = platform;
        engine = std::make_unique<Engine>(cfg);
    }
    ~PromoTest() override {
        // The engine goes first, so whatever its teardown changes in the gateway's static state is
        // wiped by the reset that follows.
        engine.reset();
        TavmoSdk::ResetProcessState();
    }

    // A failed ASSERT leaves just this function. Called from SetUp it also skips the test body,
    // but inside a test the lines after Open still run.
    void Open(const std::string& scene) {
        const auto err = engine->LoadSceneNow(scene);
        ASSERT_FALSE(err.has_value()) << err->message;
    }
    // False covers a path that is not found, an object without a Button and a button that refuses
    // the press.
    bool Press(const std::string& path) {
        SceneObject* go = engine->FindByPath(path);
        Button* b = go == nullptr ? nullptr : go->GetComponent<Button>();
        return b != nullptr && b->Press();
    }
    std::size_t LogCount(LogLevel level, const std::string& text) const {
        std::size_t n = 0;
        for (const auto& l : engine->logLines()) n += l.level == level && l.text == text ? 1u : 0u;
        return n;
    }
    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& l : engine->logLines()) n += l.level == LogLevel::Error ? 1u : 0u;
        return n;
    }
    // Objects marked for destruction can still be among the roots, so they are left out of the
    // count.
    std::size_t RootsNamed(const std::string& name) const {
        std::size_t n = 0;
        for (SceneObject* g : engine->Roots()) n += g->name == name && !g->destroying() ? 1u : 0u;
        return n;
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace promo_test
}  // namespace furrow
