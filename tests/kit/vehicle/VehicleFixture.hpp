/*
 * Gives the vehicle tests an engine with a fixed frame time, a way to open scenes and a log of the
 * kit's trace notes. Settings and hooks are global, so they are reset both before and after each
 * test. A test normally calls Open first, since the car pointer is null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "kit/KitTypes.hpp"
#include "kit/vehicle/VehicleController.hpp"
#include "kit/vehicle/VehicleHooks.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::vehicle_test {

// One frame is one physics step. Records the kit's notes.
class VehicleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterVehicleTypes(Registry::Global());
        VehicleSettings::Reset();
        VehicleHooks::Install(nullptr);
        // Keeps only notes from the vehicle subject, stored as strings of their own for later
        // counting.
        listener = engine.trace().Subscribe([this](const TraceEvent& e) {
            if (e.kind == TraceKind::Note && e.subject == "vehicle") notes.emplace_back(e.detail);
        });
    }
    void TearDown() override {
        // The subscription holds a pointer to this fixture, so it is ended before the members are
        // destroyed.
        engine.trace().Unsubscribe(listener);
        VehicleHooks::Install(nullptr);
        VehicleSettings::Reset();
    }
    // Static because it supplies the engine member's initialiser, before the fixture is fully
    // built.
    static EngineConfig Config() {
        EngineConfig cfg;
        cfg.frameTime = 0.02;
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/vehicle"};
        return cfg;
    }
    void Open(const std::string& scene) {
        auto err = engine.LoadSceneNow(scene);
        ASSERT_FALSE(err.has_value()) << err->message;
        // Fetched on every Open, because a car from an earlier scene must not be used after a
        // load.
        car = Comp<VehicleController>("Car");
        ASSERT_NE(car, nullptr);
    }
    SceneObject* Find(const std::string& path) const { return engine.FindByPath(path); }
    template <class T>
    T* Comp(const std::string& path) const {
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    int NoteCount(const std::string& detail) const {
        int n = 0;
        for (const auto& s : notes) n += s == detail ? 1 : 0;
        return n;
    }
    // Runs frames until pred holds (true) or the limit passes (false).
    template <class Pred>
    bool RunUntil(Pred pred, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 10 seconds give 500 frames even if the
        // division lands slightly below.
        const int frames = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            engine.RunFrame();
        }
        return pred();
    }

    Engine engine{Config()};
    int listener = 0;
    std::vector<std::string> notes;
    VehicleController* car = nullptr;
};

}  // namespace furrow::vehicle_test
