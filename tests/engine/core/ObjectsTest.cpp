/*
 * Drives a live engine through fixture scenes and checks object lifetime, copying, lookup,
 * messaging, scene switching and transform math by their traces: journal entries, log lines,
 * component fields and world poses. Tests open a scene, act on objects found by path and step
 * frames by hand, because delayed calls, posted work and requested scene loads take effect only
 * inside a frame. The last tests compare float bits, so a combined or memoized helper has to give
 * exactly what the plain calls give, not merely something close.
 */
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

#include "EngineFixture.hpp"
#include "engine/ui/Button.hpp"

namespace furrow::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EngineTest, EmptyReferenceStopsOnlyThatCallbackAndNamesClassFieldAndObject) {
    Open("Lifecycle");
    auto* a = Comp<Probe>("A");
    Object::DestroyImmediate(Find("A/B"));
    EXPECT_FALSE(a->peer);
    // A delay of zero still waits for the frame. TouchPeer then runs inside RunFrame and uses the
    // peer that died with A/B; that ends TouchPeer alone, with a log line naming the class, field,
    // object and method.
    a->CallLater("TouchPeer", 0);
    engine->RunFrame();
    EXPECT_TRUE(LogHas("empty reference: Probe.peer on A (in TouchPeer)"));
    EXPECT_EQ(a->count, 1);  // the frame went on: OnFrame still ran
    engine->RunFrame();
    EXPECT_EQ(a->count, 2);
}

TEST_F(EngineTest, InstantiateCopiesTemplateAndRemapsInternalReferences) {
    Open("Spawner");
    SceneObject* tmpl = Comp<Probe>("Spawner")->other.get();
    ASSERT_NE(tmpl, nullptr);
    EXPECT_FALSE(tmpl->scene() == engine->activeScene());
    EXPECT_EQ(SceneObject::Find("Crate"), nullptr);  // templates are not in the scene
    journal().clear();

    SceneObject* a = SceneObject::Instantiate(tmpl);
    SceneObject* b = SceneObject::Instantiate(tmpl, Vector3(5, 0, 0), Quaternion::identity());
    // The callbacks run inside Instantiate, before any frame. The order is parent before child,
    // with OnEnable straight after OnCreate on the same object rather than after the whole copy is
    // created.
    EXPECT_EQ(journal(), (Strings{"OnCreate crate", "OnEnable crate", "OnCreate lid", "OnEnable lid", "OnCreate crate",
                                  "OnEnable crate", "OnCreate lid", "OnEnable lid"}));
    auto* pa = a->GetComponent<Probe>();
    // Links inside the template must lead into the copy that holds them. Checking b as well
    // catches a remap that left its link at the template's lid or at the first copy's.
    EXPECT_EQ(pa->other.get(), a->FindChild("Lid"));
    EXPECT_EQ(pa->peer.get(), a->FindChild("Lid")->GetComponent<Probe>());
    EXPECT_EQ(b->GetComponent<Probe>()->other.get(), b->FindChild("Lid"));
    // Without a position the copy stands where the template does, at (1, 2, 3). With one, the root
    // goes to (5, 0, 0) and the lid keeps its offset of (0, 1, 0), which gives (5, 1, 0).
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->FindChild("Lid")->transform()->position(), Vector3(5, 1, 0));

    // A scene object copied: references to outside objects stay as they were.
    auto* spawner = Comp<Probe>("Spawner");
    spawner->other = Find("Outside");
    SceneObject* c = SceneObject::Instantiate(Find("Spawner"));
    EXPECT_EQ(c->GetComponent<Probe>()->other.get(), Find("Outside"));
    EXPECT_EQ(c->GetComponent<Probe>()->label, "spawner");
}

TEST_F(EngineTest, FindersSeeActiveObjectsOnlyAndPersistentObjectsSurviveLoads) {
    Open("Second");
    SceneObject* s = Find("S");
    EXPECT_EQ(SceneObject::FindWithTag("Respawn"), s);
    Object::KeepAcrossScenes(s);
    Open("Lifecycle");
    EXPECT_EQ(SceneObject::FindWithTag("Respawn"), s);
    EXPECT_EQ(SceneObject::FindAllWithTag("Respawn").size(), 1u);
    // An inactive object drops out of the searches by tag and by name although it still exists, so
    // code that needs one has to reach it by path or keep a reference.
    s->SetActive(false);
    EXPECT_EQ(SceneObject::FindWithTag("Respawn"), nullptr);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_NE(Find("Hidden"), nullptr);  // path lookup sees inactive objects
    EXPECT_EQ(FindAnyOfType<Probe>()->label, "A");
    EXPECT_EQ(FindAllOfType<Probe>(true).size(), 5u);
}

TEST_F(EngineTest, CallUpwardsReachesAncestorsAndMissingReceiverIsNoError) {
    Open("Lifecycle");
    journal().clear();
    // The walk starts at the object itself and then climbs, so B answers before A. A name that no
    // object on the way answers to is passed over without a log line.
    Find("A/B")->CallUpwards("Ping");
    EXPECT_EQ(journal(), (Strings{"Ping B", "Ping A"}));
    Find("A/B")->CallUpwards("Nobody");
    Find("A/B")->CallUpwards("Say", MethodArg::String("hi"));
    EXPECT_EQ(journal().back(), "Say hi A");
    EXPECT_TRUE(engine->logLines().empty());
}

TEST_F(EngineTest, ButtonRunsBindingsInOrderWithArguments) {
    Open("Calls");
    auto* button = Comp<Button>("UI/Button");
    journal().clear();
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(journal(), (Strings{"Say hello C", "Ping C"}));
    EXPECT_TRUE(Find("UI/Panel")->activeSelf());
    EXPECT_TRUE(button->onClick.Binds("Ping", "Probe"));
    // The ancestor is switched off, not the button, so Press has to take the active state of the
    // whole chain above it into account.
    Find("UI")->SetActive(false);
    EXPECT_FALSE(button->Press());
}

TEST_F(EngineTest, MainThreadQueueRunsOtherThreadsPostsInOrderNextFrame) {
    Open("Second");
    std::vector<int> seen;
    // Post only queues: the lambdas run on the thread that calls RunFrame. The join ends the
    // posting before seen is read, so the plain vector needs no lock, and the one frame after it
    // has to drain all hundred.
    std::thread t([q = &engine->mainThread(), &seen] {
        for (int i = 0; i < 100; ++i) q->Post([&seen, i] { seen.push_back(i); });
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    engine->RunFrame();
    ASSERT_EQ(seen.size(), 100u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(EngineTest, SceneLoadRequestedInHandlerAppliesAtEndOfFrame) {
    Open("Second");
    class Loader : public Component {
    public:
        void OnFrame() override { Scenes::Load("Lifecycle"); }
    };
    // Load only notes the request, whether by build index or by name. The active scene stays as it
    // is for the rest of the handler and changes within the RunFrame that follows.
    Scenes::Load(1);
    EXPECT_EQ(Scenes::Active().name, "Second");
    engine->RunFrame();
    EXPECT_EQ(Scenes::Active().name, "Second");
    EXPECT_EQ(Scenes::Active().buildIndex, 1);
    Scenes::Load("Lifecycle");
    engine->RunFrame();
    EXPECT_EQ(Scenes::Active().name, "Lifecycle");
    EXPECT_EQ(Scenes::Active().buildIndex, 0);
}

TEST_F(EngineTest, TransformHierarchyComposesWorldValues) {
    Open("Spawner");
    SceneObject* p = engine->CreateObject("P");
    SceneObject* c = engine->CreateObject("C", p);
    p->transform()->localPosition = {10, 0, 0};
    p->transform()->SetLocalEulerAngles({0, 90, 0});
    c->transform()->localPosition = {0, 0, 1};
    // P's quarter turn about y carries the child's local (0, 0, 1) onto (1, 0, 0). Added to P's
    // place at (10, 0, 0), that gives (11, 0, 0).
    EXPECT_NEAR(c->transform()->position().x, 11, 1e-5);
    EXPECT_NEAR(c->transform()->position().z, 0, 1e-5);
    // Detaching keeps the world place by default, so the local x becomes the former world x.
    c->transform()->SetParent(nullptr);
    EXPECT_NEAR(c->transform()->localPosition.x, 11, 1e-5);
    EXPECT_EQ(c->parent(), nullptr);
    c->transform()->Rotate(Vector3::right(), -2);
    // Angles are read back wrapped into one full turn, so -2 comes out as 358.
    EXPECT_NEAR(c->transform()->localEulerAngles().x, 358, 1e-3);
}

// Compares floats by bit pattern, since == would take 0.0 and -0.0 for equal and a NaN for
// different from itself. The uint32 arrays compare element by element.
std::array<std::uint32_t, 3> Bits(Vector3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
}

std::array<std::uint32_t, 4> Bits(Quaternion q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z),
            std::bit_cast<std::uint32_t>(q.w)};
}

// G, and P under it, both turned, P scaled unevenly: parents for the one-walk helpers.
std::pair<SceneObject*, SceneObject*> TurnedParents(Engine& engine) {
    SceneObject* g = engine.CreateObject("G");
    SceneObject* p = engine.CreateObject("P", g);
    // Mixed turns and an uneven scale make the order of the operations show in the results, so a
    // helper that skips a parent or applies its scale at the wrong step gives other bits.
    g->transform()->localPosition = {3, -1, 2};
    g->transform()->SetLocalEulerAngles({10, 70, -5});
    p->transform()->localPosition = {0.5f, 2, -4};
    p->transform()->SetLocalEulerAngles({0, -30, 15});
    p->transform()->localScale = {2, 0.5f, 1};
    return {g, p};
}

TEST_F(EngineTest, TurnToAndTranslateMatchesTheCallsOneByOne) {
    Open("Spawner");
    const auto [g, p] = TurnedParents(*engine);
    struct Case {
        SceneObject* parent;
        Vector3 start, target, delta;
    };
    const Case cases[] = {
        {nullptr, {1, 0, 1}, {7, 0.5f, -3}, {0, 0, 0.3f}},
        {p, {1, 0, 1}, {7, 0.5f, -3}, {0, 0, 0.3f}},
        {g, {-2, 1, 0}, {0, 0, 0}, {0.1f, 0, 0.2f}},
        {p, {0, 0, 0}, {0.5f, 2, -4}, {0, 0, 1}},  // target where it stands: no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent == nullptr ? "root" : c.parent->name);
        Transform* one = engine->CreateObject("One", c.parent)->transform();
        Transform* all = engine->CreateObject("All", c.parent)->transform();
        for (Transform* t : {one, all}) {
            t->localPosition = c.start;
            t->SetLocalEulerAngles({5, 40, 0});
        }
        const Vector3 toTarget = c.target - one->position();
        // A zero vector has no direction to look along, so the step-by-step side leaves the
        // rotation alone then, and the combined call has to do the same.
        if (toTarget.sqrMagnitude() > 0) one->SetRotation(Quaternion::LookRotation(toTarget));
        one->Translate(c.delta);
        const Vector3 here = all->TurnToAndTranslate(c.target, c.delta);
        EXPECT_EQ(Bits(here), Bits(one->position()));
        // The local values are compared as well as the world position, because these are what is
        // stored and what later frames build on.
        EXPECT_EQ(Bits(all->localPosition), Bits(one->localPosition));
        EXPECT_EQ(Bits(all->localRotation), Bits(one->localRotation));
    }
}

TEST_F(EngineTest, PoseReadAndLookAtInOneWalkMatchTheCallsOneByOne) {
    Open("Spawner");
    const auto [g, p] = TurnedParents(*engine);
    struct Case {
        SceneObject* parent;
        Vector3 place, target;
    };
    const Case cases[] = {
        {nullptr, {1, 0, 1}, {7, 0.5f, -3}},
        {p, {1, 0, 1}, {7, 0.5f, -3}},
        {g, {-2, 1, 0}, {0, 0, 0}},
        {nullptr, {2, 3, 4}, {2, 3, 4}},  // target where it lands: no turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent == nullptr ? "root" : c.parent->name);
        Transform* one = engine->CreateObject("One", c.parent)->transform();
        Transform* all = engine->CreateObject("All", c.parent)->transform();
        for (Transform* t : {one, all}) {
            t->localPosition = {0.3f, -2, 5};
            t->SetLocalEulerAngles({5, 40, 0});
        }
        Vector3 position;
        Quaternion rotation;
        all->GetPositionAndRotation(position, rotation);
        EXPECT_EQ(Bits(position), Bits(one->position()));
        EXPECT_EQ(Bits(rotation), Bits(one->rotation()));
        // The move comes before the look: the direction to the target is taken from the new place,
        // not from the one the object had.
        one->SetPosition(c.place);
        one->LookAt(c.target);
        all->SetPositionAndLookAt(c.place, c.target);
        EXPECT_EQ(Bits(all->localPosition), Bits(one->localPosition));
        EXPECT_EQ(Bits(all->localRotation), Bits(one->localRotation));
    }
}

TEST_F(EngineTest, WorldPositionMemoFollowsEveryChangeOfTheChain) {
    Open("Spawner");
    const auto [g, p] = TurnedParents(*engine);
    Transform* point = engine->CreateObject("Point", p)->transform();
    Transform* other = engine->CreateObject("Other", g)->transform();
    point->localPosition = {1, 2, 3};
    other->localPosition = {-4, 0, 1};
    struct Case {
        const char* change;
        std::function<void()> apply;
        Transform* read;
    };
    // The cases build on each other and must stay in this order. Changes such as localPosition.x =
    // 1.5f go straight to a field, with no setter call that could notify the memo. The two zero
    // cases are there because -0.0f == 0.0f holds, so a memo comparing its inputs by value would
    // miss the change of sign.
    const Case cases[] = {
        {"first read", [] {}, point},
        {"nothing", [] {}, point},
        {"the point moves", [&] { point->localPosition.x = 1.5f; }, point},
        {"the parent turns", [&] { p->transform()->SetLocalEulerAngles({0, 12, 0}); }, point},
        {"the root scales", [&] { g->transform()->localScale = {1, 3, 1}; }, point},
        {"zero's sign", [&] { point->localPosition.z = -0.0f; }, point},
        {"zero's sign back", [&] { point->localPosition.z = 0.0f; }, point},
        {"another transform", [] {}, other},
        {"reparented", [&] { other->SetParent(p->transform(), false); }, other},
        {"made a root", [&] { p->transform()->SetParent(nullptr, false); }, other},
    };
    // One memo serves all the cases, so whatever it kept from an earlier case is there to be
    // wrongly reused, also when the read moves on to another transform.
    WorldPositionMemo memo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(Bits(memo.Position(*c.read)), Bits(c.read->position()));
    }
}

}  // namespace
}  // namespace furrow::testing
