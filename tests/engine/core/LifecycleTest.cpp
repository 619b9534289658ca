#include "EngineFixture.hpp"

namespace furrow::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(EngineTest, LoadAwakensActiveObjectsInFileOrderAndStartsBeforeFirstUpdate) {
    Open("Lifecycle");
    // OnCreate and OnEnable at load, in file order, parent before child; nothing for the inactive
    // object; a disabled component awakens but is not enabled.
    EXPECT_EQ(journal(), (Strings{"OnCreate A", "OnEnable A", "OnCreate B", "OnEnable B", "OnCreate Off"}));
    journal().clear();
    engine->RunFrame();
    // 1/60 s is less than one physics step, so the first frame has no OnStep.
    EXPECT_EQ(journal(), (Strings{"OnStart A", "OnStart B", "OnFrame A", "OnFrame B"}));
}

TEST_F(EngineTest, OnStartPrecedesFirstOnStep) {
    Open("Lifecycle");
    Comp<Probe>("A")->logFixed = Comp<Probe>("A/B")->logFixed = true;
    journal().clear();
    engine->RunFrames(2);  // 2/60 s holds one 0.02 s step
    EXPECT_EQ(journal(), (Strings{"OnStart A", "OnStart B", "OnFrame A", "OnFrame B", "OnStep A", "OnStep B",
                                  "OnFrame A", "OnFrame B"}));
}

TEST_F(EngineTest, ObjectActivatedMidFrameAwakensAtOnceAndStartsNextFrame) {
    Open("Lifecycle");
    engine->RunFrame();
    journal().clear();
    Comp<Probe>("A")->ShowOther();  // as a handler between frames would
    EXPECT_EQ(journal(), (Strings{"OnCreate H", "OnEnable H"}));
    journal().clear();
    engine->RunFrame();
    EXPECT_EQ(journal(), (Strings{"OnStart H", "OnFrame A", "OnFrame B", "OnFrame H"}));
}

TEST_F(EngineTest, DeactivationDisablesSubtreeAndReactivationDoesNotStartAgain) {
    Open("Lifecycle");
    engine->RunFrame();
    journal().clear();
    Find("A")->SetActive(false);
    EXPECT_EQ(journal(), (Strings{"OnDisable A", "OnDisable B"}));
    EXPECT_FALSE(Find("A/B")->activeInHierarchy());
    EXPECT_TRUE(Find("A/B")->activeSelf());
    journal().clear();
    engine->RunFrame();
    EXPECT_TRUE(journal().empty());
    Find("A")->SetActive(true);
    engine->RunFrame();
    EXPECT_EQ(journal(), (Strings{"OnEnable A", "OnEnable B", "OnFrame A", "OnFrame B"}));  // no OnStart again
}

TEST_F(EngineTest, DisabledComponentGetsNoUpdateAndEnablingStartsIt) {
    Open("Lifecycle");
    auto* off = Comp<Probe>("Off");
    engine->RunFrame();
    EXPECT_EQ(off->count, 0);
    journal().clear();
    off->SetEnabled(true);
    engine->RunFrame();
    EXPECT_EQ(journal(), (Strings{"OnEnable Off", "OnStart Off", "OnFrame A", "OnFrame B", "OnFrame Off"}));
}

TEST_F(EngineTest, DestroyActsAtEndOfFrameAndImmediateAtOnce) {
    Open("Lifecycle");
    engine->RunFrame();
    SceneObject* a = Find("A");
    Ref<SceneObject> ref = a;
    Ref<Probe> child = Comp<Probe>("A/B");
    journal().clear();
    Object::Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine->RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    EXPECT_EQ(journal(), (Strings{"OnFrame A", "OnFrame B", "OnDisable A", "OnDisable B", "OnDestroy A", "OnDestroy B"}));

    Ref<Probe> off = Comp<Probe>("Off");
    Object::DestroyImmediate(off.get());
    EXPECT_FALSE(off);
    EXPECT_NE(Find("Off"), nullptr);
}

TEST_F(EngineTest, UpdateListCostsNothingForComponentsWithoutUpdate) {
    // The registry sees that Transform overrides no hook.
    EXPECT_EQ(Registry::Global().Get<Transform>().hooks, 0u);
    EXPECT_EQ(Registry::Global().Get<Counter>().hooks, static_cast<unsigned>(kHookFrame));
}

}  // namespace
}  // namespace furrow::testing

namespace furrow::testing {
namespace {

TEST_F(EngineTest, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    Open("Lifecycle");
    Object::Destroy(Find("A"));
    journal().clear();
    engine->RunFrame();
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "OnStart A"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "OnStart B"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "OnDestroy B"), 1);
}

}  // namespace
}  // namespace furrow::testing
