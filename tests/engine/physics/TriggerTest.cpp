#include <gtest/gtest.h>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <functional>

#include "engine/physics/PhysicsFixture.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace furrow::physics_test {
namespace {

struct StayOnly : Component {
    void OnTriggerStay(Collider&) override {}
};
struct EnterAndExit : Component {
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
};

// Each trigger phase has its own hook bit, and an object sums its components' bits.
TEST(TriggerHooks, EachPhaseHasItsOwnBitAndObjectsSumTheirComponents) {
    EXPECT_EQ(HooksOf<StayOnly>(), static_cast<unsigned>(kHookTriggerStay));
    EXPECT_EQ(HooksOf<EnterAndExit>(), static_cast<unsigned>(kHookTriggerEnter | kHookTriggerExit));
    EXPECT_EQ(HooksOf<ContactLog>(),
              static_cast<unsigned>(kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit | kHookCollision));

    ContactLog::Register(Registry::Global());
    Engine engine{EngineConfig{}};
    SceneObject* g = engine.CreateObject("Zone");
    EXPECT_EQ(g->hooks(), 0u);
    auto* log = g->AddComponent<ContactLog>();
    EXPECT_EQ(g->hooks(), HooksOf<ContactLog>());
    Object::DestroyImmediate(log);
    EXPECT_EQ(g->hooks(), 0u);
}

class TriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Open("Triggers");
        car = Comp<Rigidbody>("Car");
        ASSERT_NE(car, nullptr);
    }
    // Puts the car inside the gate and lets the pair settle into Stay.
    void ParkInGate() {
        Find("Car")->transform()->localPosition = {0, 1, 10};
        engine.RunFrames(3);
        ASSERT_EQ(Of("Gate", "Enter").size(), 1u);
        ContactLog::Entries().clear();
    }
    // A 2 m box collider, trigger or not, whose contacts are logged.
    SceneObject* Place(const char* name, Vector3 at, bool trigger) {
        SceneObject* g = engine.CreateObject(name);
        g->transform()->localPosition = at;
        auto* box = g->AddComponent<BoxCollider>();
        box->isTrigger = trigger;
        box->size = {2, 2, 2};
        g->AddComponent<ContactLog>();
        return g;
    }
    // A kinematic 2 m box whose contacts are logged.
    SceneObject* Sled() {
        SceneObject* sled = engine.CreateObject("Sled");
        sled->transform()->localPosition = {-40, 1, 40};
        sled->AddComponent<BoxCollider>()->size = {2, 2, 2};
        sled->AddComponent<Rigidbody>()->isKinematic = true;
        sled->AddComponent<ContactLog>();
        return sled;
    }
    struct Change {
        const char* change;
        std::function<void()> apply;
        bool touching;
    };
    // Each change in turn, then a frame: the sled is touched after it or not.
    void ExpectSledTouched(const std::vector<Change>& changes) {
        for (const Change& c : changes) {
            ContactLog::Entries().clear();
            c.apply();
            engine.RunFrame();
            const auto log = Of("Sled");
            const bool touching = !log.empty() && log.back().phase != "Exit";
            EXPECT_EQ(touching, c.touching) << c.change;
        }
    }
    Rigidbody* car = nullptr;
};

// Enter once, Stay on every following step, Exit once, with no gap.
void ExpectOnePass(const std::vector<Contact>& log, const std::string& other, const std::string& otherTag) {
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front().phase, "Enter");
    EXPECT_EQ(log.back().phase, "Exit");
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].other, other);
        EXPECT_EQ(log[i].otherTag, otherTag);
        if (i > 0) {
            EXPECT_EQ(log[i].step, log[i - 1].step + 1) << i;
        }
        if (i > 0 && i + 1 < log.size()) {
            EXPECT_EQ(log[i].phase, "Stay") << i;
        }
    }
}

TEST_F(TriggerTest, DrivenApproachGivesEnterStayExitToBothObjectsAndTheBody) {
    car->SetVelocity({0, 0, 5});
    std::uint64_t enterStep = 0;
    float zAtEnter = 0, zBeforeEnter = 0;
    for (int i = 0; i < 300 && enterStep == 0; ++i) {
        zBeforeEnter = Find("Car")->transform()->position().z;
        engine.RunFrame();
        if (!Of("Gate", "Enter").empty()) {
            enterStep = Of("Gate", "Enter")[0].step;
            zAtEnter = Find("Car")->transform()->position().z;
        }
    }
    // Hull reaches z 9 (the gate's near face) during the entering step, not before.
    EXPECT_GT(zAtEnter + 1.0f, 9.0f);
    EXPECT_LE(zBeforeEnter + 1.0f, 9.0f);
    engine.RunFrames(200);

    ExpectOnePass(Of("Gate"), "Hull", "GameController");
    ExpectOnePass(Of("Hull"), "Gate", "attachSprayer");
    ExpectOnePass(Of("Car"), "Gate", "attachSprayer");  // the body's object hears its colliders' contacts
    // 4 m of overlap at 0.1 m per step.
    const std::size_t steps = Of("Gate").size();
    EXPECT_GE(steps, 40u);
    EXPECT_LE(steps, 42u);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(TriggerTest, SwitchingEitherSideOffEndsThePairWithExit) {
    struct Case {
        const char* path;
        bool wholeObject;  // deactivate the object rather than disable its collider
        std::vector<std::string> hearExit;
    };
    const std::vector<Case> cases = {
        {"Gate", false, {"Gate", "Hull", "Car"}},
        {"Car/Hull", false, {"Gate", "Hull", "Car"}},
        {"Car", true, {"Gate"}},
        {"Gate", true, {"Hull", "Car"}},
    };
    auto set = [this](const Case& c, bool on) {
        if (c.wholeObject)
            Find(c.path)->SetActive(on);
        else
            Comp<BoxCollider>(c.path)->SetEnabled(on);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.wholeObject ? " deactivated" : " collider disabled"));
        Open("Triggers");
        ContactLog::Entries().clear();
        ParkInGate();
        set(c, false);
        engine.RunFrame();
        std::vector<std::string> heard;
        for (const Contact& e : ContactLog::Entries()) {
            EXPECT_EQ(e.phase, "Exit");
            heard.push_back(e.receiver);
        }
        std::sort(heard.begin(), heard.end());
        auto want = c.hearExit;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(heard, want);
        // Nothing more while off; switched on again inside the gate, the pair begins anew.
        ContactLog::Entries().clear();
        engine.RunFrames(2);
        EXPECT_TRUE(ContactLog::Entries().empty());
        set(c, true);
        engine.RunFrame();
        EXPECT_EQ(Of("Gate", "Enter").size(), 1u);
        engine.RunFrame();
        EXPECT_EQ(Of("Gate", "Stay").size(), 1u);
        ContactLog::Entries().clear();
    }
}

TEST_F(TriggerTest, DestroyedColliderEndsItsPairsWithoutCallbacks) {
    ParkInGate();
    Object::DestroyImmediate(Comp<BoxCollider>("Gate"));
    engine.RunFrames(3);
    EXPECT_TRUE(ContactLog::Entries().empty());
    EXPECT_EQ(world().triggerPairCount(), 0u);
}

TEST_F(TriggerTest, StaticCollidersNeverPairWithStaticTriggers) {
    // The ground overlaps nothing but would pair with a static trigger if statics were tested.
    SceneObject* pad = engine.CreateObject("Pad");
    pad->transform()->localPosition = {0, 0, -20};
    auto* box = pad->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    pad->AddComponent<ContactLog>();
    engine.RunFrames(3);
    EXPECT_TRUE(Of("Pad").empty());
    EXPECT_TRUE(Of("Ground").empty());
}

// Pairs follow colliders as they move and as they change side: a static trigger taken under a
// body pairs with static colliders it now carries over; two triggers pair once.
TEST_F(TriggerTest, PairsFollowMovesAndRebinding) {
    Place("Wall", {-60, 1, 40}, false);
    SceneObject* zone = Place("Zone", {-40, 1, 40}, true);
    SceneObject* sled = Place("Sled", {-20, 1, 40}, true);
    auto* rb = sled->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    engine.RunFrames(2);
    EXPECT_TRUE(Of("Sled").empty());

    struct Case {
        Vector3 sledAt;
        std::vector<std::string> sledTouches;  // Enter or Stay this step
    };
    const Case cases[] = {
        {{-40, 1, 40}, {"Zone"}},
        {{-40.5f, 1, 40}, {"Zone"}},
        {{-60, 1, 40}, {"Wall"}},
        {{-20, 1, 40}, {}},
    };
    for (const Case& c : cases) {
        ContactLog::Entries().clear();
        sled->transform()->localPosition = c.sledAt;
        engine.RunFrame();
        std::vector<std::string> touches;
        for (const Contact& e : Of("Sled"))
            if (e.phase != "Exit") touches.push_back(e.other);
        EXPECT_EQ(touches, c.sledTouches) << c.sledAt.x;
        for (const std::string& other : c.sledTouches) EXPECT_EQ(Of(other).size(), 1u) << other;
    }

    // The zone rides on the sled from now on and reaches the wall with it.
    ContactLog::Entries().clear();
    zone->transform()->SetParent(sled->transform());
    sled->transform()->localPosition = {-50, 1, 40};
    engine.RunFrame();
    EXPECT_TRUE(Of("Wall").empty());
    sled->transform()->localPosition = {-40, 1, 40};
    engine.RunFrame();
    ASSERT_EQ(Of("Zone").size(), 1u);
    EXPECT_EQ(Of("Zone")[0].other, "Wall");
    EXPECT_EQ(Of("Zone")[0].phase, "Enter");
}

// A static trigger is found where its parent, its centre or its size now put it.
TEST_F(TriggerTest, StaticTriggerFollowsCodeThatMovesOrResizesIt) {
    SceneObject* sled = Sled();
    SceneObject* rig = engine.CreateObject("Rig");
    rig->transform()->localPosition = {-60, 1, 40};
    SceneObject* zone = engine.CreateObject("Zone");
    zone->transform()->SetParent(rig->transform(), false);
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    SceneObject* post = engine.CreateObject("Post");
    post->transform()->localPosition = {-45, 1, 40};
    engine.RunFrames(2);
    ASSERT_TRUE(Of("Sled").empty());

    ExpectSledTouched({
        {"parent moved onto the sled", [&] { rig->transform()->localPosition = {-40, 1, 40}; }, true},
        {"parent moved away", [&] { rig->transform()->localPosition = {-60, 1, 40}; }, false},
        {"centre reaching the sled", [&] { box->center = {20, 0, 0}; }, true},
        {"centre back", [&] { box->center = {}; }, false},
        {"grown to the sled", [&] { box->size = {40, 2, 2}; }, true},
        {"parent scaled down", [&] { rig->transform()->localScale = {0.5f, 1, 1}; }, false},
        {"taken under a post by the sled", [&] { zone->transform()->SetParent(post->transform(), false); }, true},
        {"post moved away", [&] { post->transform()->localPosition = {20, 1, 40}; }, false},
        {"post moved back", [&] { post->transform()->localPosition = {-45, 1, 40}; }, true},
        {"made solid", [&] { box->isTrigger = false; }, false},
        {"the sled's box made a trigger", [&] { sled->GetComponent<BoxCollider>()->isTrigger = true; }, true},
        {"a trigger again", [&] { box->isTrigger = true; }, true},
        {"the sled's box solid again", [&] { sled->GetComponent<BoxCollider>()->isTrigger = false; }, true},
    });
}

// The same for a sphere: its radius, centre, own transform and trigger flag.
TEST_F(TriggerTest, StaticSphereTriggerFollowsCodeThatMovesOrResizesIt) {
    Sled();
    SceneObject* ball = engine.CreateObject("Ball");
    ball->transform()->localPosition = {-40, 1, 46};
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    engine.RunFrames(2);
    ASSERT_TRUE(Of("Sled").empty());

    ExpectSledTouched({
        {"grown to the sled", [&] { sphere->radius = 6; }, true},
        {"shrunk back", [&] { sphere->radius = 0.5f; }, false},
        {"centre reaching the sled", [&] { sphere->center = {0, 0, -5}; }, true},
        {"centre back", [&] { sphere->center = {}; }, false},
        {"moved onto the sled", [&] { ball->transform()->localPosition = {-40, 1, 41}; }, true},
        {"moved away", [&] { ball->transform()->localPosition = {-40, 1, 46}; }, false},
        {"scaled up to the sled", [&] { ball->transform()->localScale = {12, 12, 12}; }, true},
        {"made solid", [&] { sphere->isTrigger = false; }, false},
        {"a trigger again", [&] { sphere->isTrigger = true; }, true},
    });
}

// A pair whose sides stay put keeps its stay on every step while another pair begins and ends
// elsewhere; moving its static side by code then ends it and brings it back.
TEST_F(TriggerTest, StillPairStaysWhileAnotherPassesAndEndsWhenMovedByCode) {
    SceneObject* zone = Place("Zone", {-40, 1, 40}, true);
    SceneObject* crate = Place("Crate", {-40, 1, 40}, false);
    auto* body = crate->AddComponent<Rigidbody>();
    body->useGravity = false;
    Place("Pad", {-20, 1, 60}, true);
    SceneObject* sled = Place("Sled", {-20, 1, 40}, false);
    sled->AddComponent<Rigidbody>()->isKinematic = true;
    engine.RunFrames(200);
    ASSERT_FALSE(body->bulletBody()->isActive());
    ASSERT_TRUE(Of("Pad").empty());

    ContactLog::Entries().clear();
    const std::uint64_t first = engine.physicsSteps();
    for (int i = 1; i <= 60; ++i) {
        sled->transform()->localPosition = {-20, 1, 40 + 0.5f * static_cast<float>(i)};
        engine.RunFrame();
    }
    ExpectOnePass(Of("Pad"), "Sled", "Untagged");
    const auto stays = Of("Zone");
    ASSERT_EQ(stays.size(), 60u);
    for (std::size_t i = 0; i < stays.size(); ++i) {
        EXPECT_EQ(stays[i].phase, "Stay") << i;
        EXPECT_EQ(stays[i].other, "Crate") << i;
        EXPECT_EQ(stays[i].step, first + i) << i;
    }

    ContactLog::Entries().clear();
    zone->transform()->localPosition = {-40, 1, 20};
    engine.RunFrame();
    ASSERT_EQ(Of("Zone").size(), 1u);
    EXPECT_EQ(Of("Zone")[0].phase, "Exit");
    engine.RunFrame();
    EXPECT_EQ(Of("Zone").size(), 1u);
    zone->transform()->localPosition = {-40, 1, 40};
    engine.RunFrame();
    ASSERT_EQ(Of("Zone").size(), 2u);
    EXPECT_EQ(Of("Zone")[1].phase, "Enter");
}

}  // namespace
}  // namespace furrow::physics_test
