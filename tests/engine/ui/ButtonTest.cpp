/*
 * Presses a button loaded from a fixture scene and checks what runs, in which order, and what is
 * logged as an error. Bindings stored in the scene reach a recorder component through the
 * registry, while listeners are added in code. The recorder writes to one static log shared by its
 * instances, so the log has to be cleared before each measured press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace furrow {
namespace {

// Notes each call with whether the watched object was shown at that moment, so the order of
// bindings shows up in the log.
class ClickRecorder : public Component {
public:
    Ref<SceneObject> watched;
    // Static, so that the notes can be read without an instance and outlast recorders that a test
    // destroys.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Mark(std::string what) { Log().push_back(what + (watched->activeSelf() ? ":shown" : ":hidden")); }
};

class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene refers to the component by these names, so they must be registered before it
        // loads.
        Registry::Global()
            .Type<ClickRecorder>("ClickRecorder")
            .Field("watched", &ClickRecorder::watched)
            .Method("Mark", &ClickRecorder::Mark);
        ClickRecorder::Log().clear();
        // The returned optional is empty on success.
        ASSERT_FALSE(engine.LoadSceneNow("Buttons").has_value());
        button = engine.FindByPath("Canvas/PlayFtn")->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
    }
    // Static because it supplies the initialiser of engine while the fixture is still being built.
    static EngineConfig Config() {
        EngineConfig cfg;
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/widgets"};
        return cfg;
    }
    std::string LabelText() const { return engine.FindByPath("Canvas/Label")->GetComponent<Text>()->text; }
    std::size_t ErrorCount() const {
        std::size_t n = 0;
        for (const auto& l : engine.logLines()) n += l.level == LogLevel::Error ? 1 : 0;
        return n;
    }

    Engine engine{Config()};
    Button* button = nullptr;
};

TEST_F(ButtonTest, PressRunsBindingsInOrderWithTheirArguments) {
    EXPECT_TRUE(button->Press());
    // The object changes from hidden to shown between the two marks, so the binding that activates
    // it ran between them and not before or after.
    EXPECT_EQ(ClickRecorder::Log(), (std::vector<std::string>{"first:hidden", "second:shown"}));
    EXPECT_TRUE(engine.FindByPath("Canvas/Hidden")->activeSelf());
    EXPECT_EQ(LabelText(), "pressed");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ButtonTest, PressedOnlyWhenActiveInHierarchyEnabledAndInteractable) {
    SceneObject* canvas = engine.FindByPath("Canvas");
    struct Case {
        const char* name;
        void (*block)(Button&, SceneObject& canvas);
        void (*unblock)(Button&, SceneObject& canvas);
    };
    const Case cases[] = {
        {"parent inactive", [](Button&, SceneObject& c) { c.SetActive(false); },
         [](Button&, SceneObject& c) { c.SetActive(true); }},
        {"own object inactive", [](Button& b, SceneObject&) { b.sceneObject()->SetActive(false); },
         [](Button& b, SceneObject&) { b.sceneObject()->SetActive(true); }},
        {"not interactable", [](Button& b, SceneObject&) { b.interactable = false; },
         [](Button& b, SceneObject&) { b.interactable = true; }},
        {"component disabled", [](Button& b, SceneObject&) { b.SetEnabled(false); },
         [](Button& b, SceneObject&) { b.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickRecorder::Log().clear();
        c.block(*button, *canvas);
        EXPECT_FALSE(button->Press());
        EXPECT_TRUE(ClickRecorder::Log().empty());
        // Lifting the block and pressing again shows that the block alone stopped the first press.
        c.unblock(*button, *canvas);
        // An earlier case's press has shown this object, so it is hidden again to give each press
        // the same start.
        engine.FindByPath("Canvas/Hidden")->SetActive(false);
        EXPECT_TRUE(button->Press());
        EXPECT_EQ(ClickRecorder::Log().size(), 2u);
    }
}

TEST_F(ButtonTest, DestroyedTargetIsSkippedWithAnErrorAndTheRestRun) {
    // Removes the target of the first mark. Its binding must cost one error naming the method,
    // while the later bindings still run.
    engine.DestroyImmediate(engine.FindByPath("Canvas/First"));
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(ClickRecorder::Log(), (std::vector<std::string>{"second:shown"}));
    EXPECT_EQ(LabelText(), "pressed");
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_NE(engine.logLines().back().text.find("ClickRecorder.Mark"), std::string::npos);
}

TEST_F(ButtonTest, CodeListenersRunAfterBindingsAndAFailingOneDoesNotStopTheOthers) {
    std::vector<std::string> order;
    // The label reads "pressed" only after the scene's own binding has set it, which proves that
    // listeners come later.
    button->AddListener([&] {
        order.push_back("listener 1 saw " + LabelText());
        Ref<SceneObject> gone;
        gone->SetActive(true);  // an empty reference: stopped at the callback boundary
    });
    button->AddListener([&] { order.push_back("listener 2"); });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(order, (std::vector<std::string>{"listener 1 saw pressed", "listener 2"}));
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(ButtonTest, ABindingThatDestroysTheButtonEndsThePressSafely) {
    int ran = 0;
    // Drops the scene's bindings so that ran counts the two listeners alone.
    button->onClick.calls.clear();
    button->AddListener([&] {
        ++ran;
        // The button dies while Press() is still running. Press() still returns true, but the
        // second listener is not called, so ran stays at 1. From here button points at nothing, so
        // the last check goes by path.
        engine.DestroyImmediate(button->sceneObject());
    });
    button->AddListener([&] { ++ran; });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(engine.FindByPath("Canvas/PlayFtn"), nullptr);
}

}  // namespace
}  // namespace furrow
