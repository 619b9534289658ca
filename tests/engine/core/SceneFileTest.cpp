#include <filesystem>
#include <fstream>

#include "EngineFixture.hpp"

namespace furrow::testing {
namespace {

struct BadScene {
    const char* what;
    const char* json;
    const char* expected;  // part of the message after "file: "
};

void PrintTo(const BadScene& b, std::ostream* os) { *os << b.what; }

class SceneFileTest : public EngineTest, public ::testing::WithParamInterface<BadScene> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("furrow-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/tests/fixtures/engine";
        cfg.extraAssetDirs = {dir};
        engine.reset();
        engine = std::make_unique<Engine>(cfg);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_P(SceneFileTest, BadFileIsRefusedWithFileAndEntryAndRunningSceneGoesOn) {
    Open("Second");
    {
        std::ofstream out(dir / "scenes" / "Bad.json");
        out << GetParam().json;
    }
    auto err = engine->LoadSceneNow("Bad");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("Bad.json: "), std::string::npos) << err->message;
    EXPECT_NE(err->message.find(GetParam().expected), std::string::npos) << err->message;
    EXPECT_EQ(engine->activeScene()->name, "Second");
    EXPECT_NE(Find("S"), nullptr);
    engine->RunFrame();
    EXPECT_EQ(Comp<Probe>("S")->count, 1);
    EXPECT_TRUE(LogHas("Bad.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileTest,
    ::testing::Values(
        BadScene{"syntax", "{\"objects\": [\n  {\"name\": \"X\",,}\n]}", "line 2: syntax error"},
        BadScene{"unknown type", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
                 "objects[0] \"X\" components[0]: unknown type \"Nope\""},
        BadScene{"unknown field", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "lable": "x"}]}]})",
                 "objects[0] \"X\" components[0] Probe: unknown field \"lable\""},
        BadScene{"unknown object", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "other": "Y/Z"}]}]})",
                 "Probe.other: no object \"Y/Z\""},
        BadScene{"wrong value type", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "count": "3"}]}]})",
                 "Probe.count: expects an integer"},
        BadScene{"unknown method",
                 R"({"objects": [{"name": "X", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"target": "X:Probe", "method": "Fly"}]}]}]})",
                 "Button.onClick: [0] unknown method Probe.Fly"},
        BadScene{"child error names its path",
                 R"({"objects": [{"name": "X", "children": [{"name": "Y", "active": 1}]}]})",
                 "objects[0] \"X\" children[0] \"Y\": \"active\" expects true or false"},
        BadScene{"not a scene", R"([1, 2])", "scene: expects"}),
    [](const ::testing::TestParamInfo<BadScene>& p) {
        std::string n = p.param.what;
        for (char& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

TEST_F(EngineTest, StableIdAndReferencesIndependentOfFileOrder) {
    Open("Lifecycle");
    // A refers to B (its child) and Hidden (later in the file).
    EXPECT_EQ(Comp<Probe>("A")->other.get(), Find("Hidden"));
    EXPECT_EQ(Comp<Probe>("A")->peer.get(), Comp<Probe>("A/B"));
}

TEST_F(EngineTest, UnknownSceneOrBuildIndexIsAnError) {
    Open("Second");
    EXPECT_TRUE(engine->LoadSceneNow("Nowhere").has_value());
    EXPECT_TRUE(engine->LoadSceneNow(7).has_value());
    EXPECT_EQ(engine->activeScene()->name, "Second");
}

}  // namespace
}  // namespace furrow::testing
