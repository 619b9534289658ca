/*
 * Loads scenes that place instances of template files with overrides on top, and checks the
 * resulting objects, the references between them and the errors for bad input. An instance's links
 * lead to its own children, and its overrides can set values, remove children and add new ones by
 * paths relative to its root. Templates may hold instances of other templates, but not of
 * themselves, directly or in a circle. Bad input is written to a temporary asset directory, and a
 * refused load leaves the open scene in place.
 */
#include <filesystem>
#include <fstream>

#include "EngineFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace furrow::testing {
namespace {

TEST_F(EngineTest, AnInstanceIsItsTemplateWithTheScenesOverrides) {
    Open("Instances");
    // Untouched: the template as written, its references inside itself.
    EXPECT_EQ(Comp<Probe>("Panel")->other.get(), Find("Panel/Body/Title"));
    EXPECT_EQ(Comp<Probe>("Panel")->peer.get(), Comp<Probe>("Panel/Body"));
    EXPECT_EQ(Comp<Text>("Panel/Body/Title")->text, "Hello");
    EXPECT_FALSE(Find("Panel/Extra")->activeSelf());

    // Renamed, moved, fields, active flags, bindings, removed and added children.
    EXPECT_EQ(Find("Second")->transform()->position().x, 4.0f);
    EXPECT_EQ(Comp<Probe>("Second")->label, "second");
    // The link follows the instance, not the template or its sibling: Second gets its own Title,
    // although Panel has one at the same path.
    EXPECT_EQ(Comp<Probe>("Second")->other.get(), Find("Second/Body/Title"));
    EXPECT_EQ(Comp<Text>("Second/Body/Title")->text, "Changed");
    EXPECT_FALSE(Find("Second/Body/Title")->activeSelf());
    EXPECT_EQ(Find("Second/Extra"), nullptr);
    EXPECT_EQ(Comp<Probe>("Second/Body/Added")->other.get(), Find("Second/Body/Title"));
    std::vector<std::string> order;
    // The order of the children counts too. First stands ahead of Title and Close, while Added
    // comes after them, so an added child can go in at a given place or at the end.
    for (const auto& child : Find("Second/Body")->children()) order.push_back(child->name);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Title", "Close", "Added"}));
    EXPECT_NE(Find("Second/Body/Title/Badge"), nullptr);
    // A plain scene object can refer to a child that exists only because an instance's override
    // added it.
    EXPECT_EQ(Comp<Probe>("Watcher")->other.get(), Find("Second/Body/Added"));
    journal().clear();
    // Both buttons sit at the same path in their instances. The changed binding on Second must not
    // leak into Panel, whose button still pings its own panel.
    Comp<Button>("Second/Body/Close")->Press();
    Comp<Button>("Panel/Body/Close")->Press();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Ping watcher", "Ping panel"}));

    // Nested under another object, an instance inside a template, and a variant of that template.
    EXPECT_EQ(Comp<Probe>("Holder/Window/Status")->other.get(), Find("Holder/Window/Frame/Panel/Body"));
    EXPECT_EQ(Comp<Probe>("Holder/Window/Frame/Panel")->other.get(),
              Find("Holder/Window/Frame/Panel/Body/Title"));
    EXPECT_EQ(Comp<Text>("Holder/Window/Frame/Panel/Body/Title")->text, "Wide");
}

TEST_F(EngineTest, ATemplateThatCodeInstantiatesMayHoldInstances) {
    Open("Second");
    std::optional<LoadError> err;
    // A failure gives null and fills err, which is why the assertion can read err->message: the
    // streamed part is evaluated only when the check fails.
    SceneObject* wide = engine->Template("WideWindow", &err);
    ASSERT_NE(wide, nullptr) << err->message;
    SceneObject* copy = engine->Instantiate(wide);
    EXPECT_EQ(copy->GetComponentInChildren<Text>(true)->text, "Wide");
    // Copying has to redirect links that lead into a nested instance as well; Status must point
    // into this copy, not back at the template.
    EXPECT_EQ(copy->FindChild("Status")->GetComponent<Probe>()->other.get(),
              copy->FindChild("Frame/Panel/Body"));
}

struct BadInstance {
    const char* what;
    const char* json;
    const char* expected;  // part of the message
};

void PrintTo(const BadInstance& b, std::ostream* os) { *os << b.what; }

class TemplateInstanceTest : public EngineTest, public ::testing::WithParamInterface<BadInstance> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("furrow-instances-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        // Self contains itself, Loop and LoopB contain each other, and Broken has a stray comma.
        // Writing them here disturbs no other test, as a template counts only once a scene or a
        // call names it.
        Write("templates/Self.json", R"({"object": {"name": "Self", "children": [{"instance": "Self"}]}})");
        Write("templates/Loop.json", R"({"object": {"name": "Loop", "children": [{"instance": "LoopB"}]}})");
        Write("templates/LoopB.json", R"({"object": {"name": "LoopB", "children": [{"instance": "Loop"}]}})");
        Write("templates/Broken.json", "{\"object\":\n {\"name\": \"Broken\",,}}");
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/tests/fixtures/engine";
        cfg.extraAssetDirs = {dir};
        engine = std::make_unique<Engine>(cfg);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // Replaces the file's whole text, and the unnamed stream is closed before the function
    // returns, so a load right afterwards sees it complete. The subdirectory must exist already.
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }
    std::filesystem::path dir;
};

TEST_P(TemplateInstanceTest, ABadInstanceIsRefusedNamingTheSceneTheTemplateAndTheEntry) {
    Open("Second");
    Write("scenes/Bad.json", GetParam().json);
    auto err = engine->LoadSceneNow("Bad");
    ASSERT_TRUE(err.has_value());
    // The path starts at the scene's own entry even when the mistake lies inside a template, so
    // the author of the scene can find the instance that brought it in.
    EXPECT_NE(err->message.find("Bad.json: objects["), std::string::npos) << err->message;
    EXPECT_NE(err->message.find(GetParam().expected), std::string::npos) << err->message;
    EXPECT_EQ(engine->activeScene()->name, "Second");
}

// An override whose path matches nothing is reported by that path, as in set "Body/Nope", while a
// bad value is reported at the place it lands: "Body/Title" becomes children[0] "Body" children[0]
// "Title". Indices count added children as well, so X, appended after Title and Close, is
// children[2]. The component index of twenty nines exceeds 64 bits and must be reported as no such
// component, not wrap round to one that exists. In the circular cases the chain is spelled out
// from the first template to its repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateInstanceTest,
    ::testing::Values(
        BadInstance{
            "unknown template", R"({"objects": [{"instance": "Nope"}]})",
            "objects[0] instance \"Nope\": template cannot be loaded: templates/Nope.json: template: no "
            "template named \"Nope\""},
        BadInstance{"syntax error in the template",
                    R"({"objects": [{"name": "A", "children": [{"instance": "Broken"}]}]})",
                    "objects[0] \"A\" children[0] instance \"Broken\": template cannot be loaded: "},
        BadInstance{"unknown key", R"({"objects": [{"instance": "Panel", "children": []}]})",
                    "objects[0] instance \"Panel\": unknown key \"children\""},
        BadInstance{
            "set on no object",
            R"({"objects": [{"instance": "Panel", "set": {"Body/Nope": {"active": true}}}]})",
            "objects[0] instance \"Panel\" \"Panel\" set \"Body/Nope\": no object \"Body/Nope\" in template "
            "\"Panel\""},
        BadInstance{
            "set on no component",
            R"({"objects": [{"instance": "Panel", "set": {"Body": {"Text": {"text": "x"}}}}]})",
            "objects[0] instance \"Panel\" \"Panel\" set \"Body\": no component \"Text\" on \"Body\""},
        BadInstance{
            "set on a component index beyond the components",
            R"({"objects": [{"instance": "Panel", "set": {"Body": {"Probe[99999999999999999999]": {"count": 1}}}}]})",
            "set \"Body\": no component \"Probe[99999999999999999999]\" on \"Body\""},
        BadInstance{
            "a bad added child",
            R"({"objects": [{"instance": "Panel", "add": {"Body": [{"name": "X", "children": 3}]}}]})",
            "objects[0] instance \"Panel\" \"Panel\" children[0] \"Body\" children[2] \"X\": \"children\" "
            "expects a list"},
        BadInstance{"remove no object", R"({"objects": [{"instance": "Panel", "remove": ["Body/Nope"]}]})",
                    "objects[0] instance \"Panel\" \"Panel\" remove[0]: no object \"Body/Nope\""},
        BadInstance{"add under no object",
                    R"({"objects": [{"instance": "Panel", "add": {"Nope": [{"name": "X"}]}}]})",
                    "objects[0] instance \"Panel\" \"Panel\" add \"Nope\": no object \"Nope\""},
        BadInstance{
            "bad index",
            R"({"objects": [{"instance": "Panel", "add": {"Body": [{"name": "X", "index": -1}]}}]})",
            "objects[0] instance \"Panel\" \"Panel\" add \"Body\"[0]: \"index\" expects a whole number"},
        BadInstance{"bad value set into the template",
                    R"({"objects": [{"instance": "Panel", "set": {"Body/Title": {"Text": {"text": 5}}}}]})",
                    "objects[0] instance \"Panel\" \"Panel\" children[0] \"Body\" children[0] \"Title\" "
                    "components[0] "
                    "Text.text: expects a text"},
        BadInstance{
            "bad value inside an inner template",
            R"({"objects": [{"instance": "Window", "set": {"Frame/Panel/Body": {"Probe": {"count": "x"}}}}]})",
            "objects[0] instance \"Window\" \"Window\" children[0] \"Frame\" children[0] instance \"Panel\" "
            "\"Panel\" children[0] \"Body\" components[0] Probe.count: expects an integer"},
        BadInstance{
            "template includes itself", R"({"objects": [{"instance": "Self"}]})",
            "objects[0] instance \"Self\" \"Self\" children[0] instance \"Self\": template \"Self\" includes "
            "itself (Self > Self)"},
        BadInstance{"template includes itself through another", R"({"objects": [{"instance": "Loop"}]})",
                    "template \"Loop\" includes itself (Loop > LoopB > Loop)"}),
    CaseName());

// Parsed templates are kept between loads; one edited in between, even to the same size, is read again.
TEST_F(TemplateInstanceTest, AnEditedTemplateIsReadAgainByTheNextLoad) {
    const auto note = [](const char* label) {
        return std::string(R"({"object": {"name": "Note", "components": [{"type": "Probe", "label": ")") + label +
               R"("}]}})";
    };
    Write("templates/Note.json", note("first"));
    Write("scenes/Notes.json", R"({"objects": [{"instance": "Note"}]})");
    Open("Notes");
    EXPECT_EQ(Comp<Probe>("Note")->label, "first");
    // "first" and "again" have five letters each, so the file keeps its size and a check of the
    // size alone would go on using the old template.
    Write("templates/Note.json", note("again"));
    Open("Notes");
    EXPECT_EQ(Comp<Probe>("Note")->label, "again");
    Write("templates/Note.json", "{\"object\": {\"name\": \"Note\",,}}");
    // The template that was read well before must not stand in for the broken one: the load fails
    // and names the template's file and line.
    auto err = engine->LoadSceneNow("Notes");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("objects[0] instance \"Note\": template cannot be loaded: "), std::string::npos)
        << err->message;
    EXPECT_NE(err->message.find("Note.json: line 1: syntax error"), std::string::npos) << err->message;
    // The objects of the last good load are still there, with the label they had.
    EXPECT_EQ(Comp<Probe>("Note")->label, "again");
}

TEST_F(TemplateInstanceTest, ATemplateLoadedByCodeCannotIncludeItself) {
    std::optional<LoadError> err;
    // No scene is involved here, so the message starts at the template's own file, and its root is
    // called object, without an index, since a template file holds just one.
    EXPECT_EQ(engine->Template("Self", &err), nullptr);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("Self.json: object \"Self\" children[0] instance \"Self\": template \"Self\" "
                                "includes itself (Self > Self)"),
              std::string::npos)
        << err->message;
}

}  // namespace
}  // namespace furrow::testing
