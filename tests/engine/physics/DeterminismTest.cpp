#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/PhysicsFixture.hpp"

namespace furrow::physics_test {
namespace {

struct Outcome {
    std::vector<std::uint32_t> bits;  // every body's pose, bit for bit
    std::vector<Contact> contacts;
    bool operator==(const Outcome&) const = default;
};

void Put(std::vector<std::uint32_t>& out, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    out.push_back(u);
}

// A pile of falling boxes and balls, with a car pulling a trailer into it and through a trigger.
Outcome RunPile(Engine& engine) {
    ContactLog::Entries().clear();
    EXPECT_FALSE(engine.LoadSceneNow("Pile").has_value());
    for (int i = 0; i < 240; ++i) {
        if (i < 100) engine.FindByPath("Car")->GetComponent<Rigidbody>()->AddForce({0, 0, 400});
        engine.RunFrame();
    }
    Outcome o;
    for (SceneObject* root : engine.Roots()) {
        if (root->GetComponent<Rigidbody>() == nullptr) continue;
        const Vector3 p = root->transform()->position();
        const Quaternion q = root->transform()->rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) Put(o.bits, f);
    }
    o.contacts = ContactLog::Entries();
    for (Contact& c : o.contacts) c.step -= engine.physicsSteps();  // relative to the run's end
    return o;
}

Outcome FreshRun() {
    EngineConfig cfg;
    cfg.frameTime = 0.02;
    cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/physics"};
    Engine engine(cfg);
    Outcome o = RunPile(engine);
    // The same engine again: the world is rebuilt for the new scene.
    Outcome again = RunPile(engine);
    EXPECT_EQ(o, again);
    return o;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameRunBitForBit) {
    ContactLog::Register(Registry::Global());
    const Outcome a = FreshRun();
    const Outcome b = FreshRun();
    EXPECT_EQ(a, b);
    // The run is busy enough to mean something.
    std::size_t collisions = 0, triggers = 0;
    for (const Contact& c : a.contacts) (c.phase == "Collision" ? collisions : triggers) += 1;
    EXPECT_GT(collisions, 12u);
    EXPECT_GT(triggers, 0u);
}

}  // namespace
}  // namespace furrow::physics_test
