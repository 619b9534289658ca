#pragma once
#include <memory>
#include <string>

#include "LevelFixture.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/promo/TavmoSdk.hpp"

namespace furrow::leveltest {

// Holds its body at a set velocity every physics step, so a vehicle crosses a field at an exact
// speed. Off while the body is kinematic (frozen).
class Cruise : public Component {
public:
    Vector3 velocity;

    void OnStep() override {
        if (Rigidbody* rb = GetComponent<Rigidbody>(); rb != nullptr && !rb->isKinematic) rb->SetVelocity(velocity);
    }
    // km/h along +Z.
    void SetSpeed(float kmh) { velocity = {0, 0, kmh / 3.6f}; }

    static void Register(Registry& r) { r.Type<Cruise>("Cruise").Field("velocity", &Cruise::velocity); }
};

// A level engine with a physics world and a fresh ad gateway.
class FieldTest : public LevelTest {
protected:
    void SetUp() override {
        TavmoSdk::ResetProcessState();
        LevelTest::SetUp();
        Cruise::Register(Registry::Global());
    }
    void TearDown() override {
        LevelTest::TearDown();
        TavmoSdk::ResetProcessState();
    }
    // Frames until the physics has taken n more steps.
    void Steps(int n) {
        const auto until = engine->physicsSteps() + static_cast<std::uint64_t>(n);
        while (engine->physicsSteps() < until) engine->RunFrame();
    }
    // Frames (at most seconds' worth at 60 per second) until pred holds; whether it did.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (pred()) return true;
            engine->RunFrame();
        }
        return pred();
    }
    bool Frozen(const std::string& path) const { return Comp<Rigidbody>(path)->isKinematic; }

private:
};

}  // namespace furrow::leveltest
