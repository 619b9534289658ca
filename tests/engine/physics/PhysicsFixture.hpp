/*
 * Gives the physics tests an engine that runs one step per frame, scene loading from the fixtures
 * directory and lookups by path. A logging component appends the callbacks it gets to one list
 * shared by the whole process, and tests filter that list by receiver and phase. The list outlives
 * any single engine, so it is cleared before each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow::physics_test {

// One callback as one receiver heard it, so a single touch can leave several entries. Names are
// held as strings and stay readable after the objects are gone.
struct Contact {
    std::string receiver;  // object whose component got the call
    std::string phase;     // Enter, Stay, Exit, Collision
    std::string other;     // the other collider's object
    std::string otherTag;
    // Taken before the count moves on: right after a frame, the newest entries hold physicsSteps()
    // - 1.
    std::uint64_t step;
    float speed = 0;  // relative speed for collisions

    // Compares speed exactly too, which the bit-for-bit run comparison relies on.
    bool operator==(const Contact&) const = default;
};

// Logs every trigger and collision callback it receives.
class ContactLog : public Component {
public:
    static std::vector<Contact>& Entries() {
        static std::vector<Contact> log;
        return log;
    }
    static void Register(Registry& r) { r.Type<ContactLog>("ContactLog"); }

    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(Collision& c) override {
        Entries().push_back({name(), "Collision", c.sceneObject->name, c.sceneObject->tag,
                             Engine::Current()->physicsSteps(), c.relativeSpeed()});
    }

private:
    void Note(const char* phase, Collider& other) {
        Entries().push_back({name(), phase, other.sceneObject()->name, other.sceneObject()->tag,
                             Engine::Current()->physicsSteps()});
    }
};

// One frame is one physics step, so tests count steps by frames.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContactLog::Register(Registry::Global());
        ContactLog::Entries().clear();
    }
    static EngineConfig Config() {
        EngineConfig cfg;
        cfg.frameTime = 0.02;
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/physics"};
        return cfg;
    }
    // A load error is a fatal failure, but it returns only from this function; the caller's next
    // lines still run.
    void Open(const std::string& scene) {
        auto err = engine.LoadSceneNow(scene);
        ASSERT_FALSE(err.has_value()) << err->message;
    }
    PhysicsWorld& world() const { return *PhysicsWorld::Of(engine); }
    SceneObject* Find(const std::string& path) const { return engine.FindByPath(path); }
    template <class T>
    T* Comp(const std::string& path) const {
        SceneObject* g = Find(path);
        return g == nullptr ? nullptr : g->GetComponent<T>();
    }
    // An empty phase matches all phases. The result is a copy in logged order, so clearing the log
    // leaves it intact.
    static std::vector<Contact> Of(const std::string& receiver, const std::string& phase = "") {
        std::vector<Contact> out;
        for (const Contact& c : ContactLog::Entries())
            if (c.receiver == receiver && (phase.empty() || c.phase == phase)) out.push_back(c);
        return out;
    }
    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& l : engine.logLines()) n += l.level == LogLevel::Error ? 1 : 0;
        return n;
    }

    // Built with the fixture, before SetUp registers the log type; scenes are opened only after
    // that.
    Engine engine{Config()};
};

}  // namespace furrow::physics_test
