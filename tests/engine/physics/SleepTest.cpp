// Resting bodies sleep, and wake for whatever would move them; sleeping changes no callback.
#include <gtest/gtest.h>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <string>

#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/PhysicsFixture.hpp"

namespace furrow::physics_test {
namespace {

// Starts each test with a crate asleep on static ground inside a static trigger. Members are
// public because the wake cases reach them through a SleepTest& from outside the class.
class SleepTest : public PhysicsTest {
public:
    // A mass of 0 adds no Rigidbody, which leaves a static collider. Sizes are full edge lengths:
    // a 1 m box at y 0.5 stands exactly on the ground's top at y 0.
    SceneObject* Box(const char* name, Vector3 at, Vector3 size, float mass, bool trigger = false) {
        SceneObject* g = engine.CreateObject(name);
        g->transform()->localPosition = at;
        auto* box = g->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        if (mass > 0) g->AddComponent<Rigidbody>()->mass = mass;
        g->AddComponent<ContactLog>();
        return g;
    }
    // Only for objects with a Rigidbody; boxes made with mass 0 have none.
    static bool Sleeping(SceneObject* g) { return !g->GetComponent<Rigidbody>()->bulletBody()->isActive(); }

    void SetUp() override {
        PhysicsTest::SetUp();
        ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, 0);
        crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 10);
        zone = Box("Zone", {0, 1, 0}, {3, 3, 3}, 0, true);
        engine.RunFrames(200);  // four seconds: settled, and asleep for two
    }
    SceneObject* ground = nullptr;
    SceneObject* crate = nullptr;
    SceneObject* zone = nullptr;
    // Set by the kinematic push case alone, so that its per-frame function can find the box its
    // apply function made.
    SceneObject* plough = nullptr;
};

TEST_F(SleepTest, RestingBodySleepsAndItsTriggerPairStaysOnEveryStep) {
    ASSERT_TRUE(Sleeping(crate));
    // Drops the Enter and the landing logged while settling, so the counts below cover just these
    // ten steps.
    ContactLog::Entries().clear();
    engine.RunFrames(10);
    const auto stays = Of("Zone", "Stay");
    EXPECT_EQ(stays.size(), 10u);
    // Counting all phases gives ten as well, so sleep caused no Exit or second Enter.
    EXPECT_EQ(Of("Zone").size(), 10u);
    EXPECT_TRUE(Of("Crate", "Collision").empty());
    // And it leaves with an Exit when moved away.
    crate->transform()->localPosition = {10, 0.5f, 0};
    engine.RunFrame();
    ASSERT_EQ(Of("Zone", "Exit").size(), 1u);
}

// One way to disturb the sleeping crate: apply runs once, eachFrame before every frame, and moved
// judges the final position. These are plain function pointers, so the lambdas cannot capture and
// get the fixture as an argument.
struct WakeCase {
    const char* name;
    void (*apply)(SleepTest&);
    void (*eachFrame)(SleepTest&);  // may be null
    int frames;
    bool (*moved)(const Vector3& crateAt);
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside SleepTest's.
class SleepWakeTest : public SleepTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleepWakeTest, SleepingBodyWakesForWhatWouldMoveIt) {
    const WakeCase& c = GetParam();
    // Without this, a crate that had never slept would pass every case.
    ASSERT_TRUE(Sleeping(crate));
    c.apply(*this);
    for (int i = 0; i < c.frames; ++i) {
        if (c.eachFrame != nullptr) c.eachFrame(*this);
        engine.RunFrame();
    }
    const Vector3 at = crate->transform()->position();
    EXPECT_TRUE(c.moved(at)) << at.x << " " << at.y << " " << at.z;
}

// Limits leave a margin over the expected motion. Ten steps of free fall drop about 0.22 m: the
// lifted crate goes from 3 to about 2.78, under 2.9, and the one without ground from 0.5 to about
// 0.28, under 0.4.
const WakeCase kWakeCases[] = {
    {"VelocitySet", [](SleepTest& t) { t.crate->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0}); }, nullptr, 10,
     [](const Vector3& p) { return p.x > 0.1f; }},
    {"ForceAdded",
     [](SleepTest& t) { t.crate->GetComponent<Rigidbody>()->AddForce({0, 0, 500}, ForceMode::VelocityChange); },
     nullptr, 10, [](const Vector3& p) { return p.z > 0.1f; }},
    {"LiftedByCode", [](SleepTest& t) { t.crate->transform()->localPosition = {0, 3, 0}; }, nullptr, 10,
     [](const Vector3& p) { return p.y < 2.9f; }},
    {"GroundSwitchedOff", [](SleepTest& t) { t.ground->SetActive(false); }, nullptr, 10,
     [](const Vector3& p) { return p.y < 0.4f; }},
    {"GroundMovedDown", [](SleepTest& t) { t.ground->transform()->localPosition = {0, -3, 0}; }, nullptr, 40,
     [](const Vector3& p) { return p.y < 0.0f; }},
    {"PushedByABody",
     [](SleepTest& t) {
         // The facing sides start 2 m apart, so at 6 m/s contact takes at least 17 of the 40
         // steps.
         t.Box("Ball", {-3, 0.5f, 0}, {1, 1, 1}, 10)->GetComponent<Rigidbody>()->SetVelocity({6, 0, 0});
     },
     nullptr, 40, [](const Vector3& p) { return p.x > 0.1f; }},
    {"PushedByAKinematicBody",
     [](SleepTest& t) {
         // Starts 0.2 m short of the crate, so it must arrive and push: 0.05 m per frame closes
         // that in about 4 frames.
         t.plough = t.Box("Plough", {-1.2f, 0.5f, 0}, {1, 1, 1}, 10);
         t.plough->GetComponent<Rigidbody>()->isKinematic = true;
     },
     [](SleepTest& t) { t.plough->transform()->localPosition.x += 0.05f; }, 40,
     [](const Vector3& p) { return p.x > 0.3f; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SleepWakeTest, ::testing::ValuesIn(kWakeCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SleepTest, HitchedBodyNeverSleepsWhileWhatHoldsItIsKinematic) {
    SceneObject* tractor = Box("Tractor", {5, 0.5f, 0}, {2, 1, 2}, 100);
    // Already resting on the ground, so only the hitch can keep it awake.
    SceneObject* drill = Box("Drill", {7, 0.5f, 0}, {1, 1, 1}, 20);
    auto* joint = tractor->AddComponent<FixedJoint>();
    joint->connectedBody = drill->GetComponent<Rigidbody>();
    tractor->GetComponent<Rigidbody>()->isKinematic = true;
    // As long as the wait that put the crate to sleep in SetUp, so a drill still awake is not just
    // short of time.
    engine.RunFrames(200);
    EXPECT_FALSE(Sleeping(drill));
    // Released from the hitch, it may rest and sleep like any other body.
    joint->connectedBody = nullptr;
    engine.RunFrames(200);
    EXPECT_TRUE(Sleeping(drill));
}

}  // namespace
}  // namespace furrow::physics_test
