/*
 * Writes JSON scene files into a temporary directory and loads them through an engine that
 * searches it beside the fixture assets. A bad file has to come back from LoadSceneNow as an error
 * naming the file and the entry, while the scene already open stays and keeps running. Good files
 * have to read back with the values written, whatever was loaded before them. The closing tests
 * use fixture scenes alone, for references between objects and for unknown scene names.
 */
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

// Found by googletest through the argument's namespace; without it a failing case would be shown
// as raw bytes instead of its label.
void PrintTo(const BadScene& b, std::ostream* os) { *os << b.what; }

class SceneFileTest : public EngineTest, public ::testing::WithParamInterface<BadScene> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's files.
        // Tests within one process share the name, so TearDown has to clear the directory for the
        // next.
        dir = std::filesystem::temp_directory_path() / ("furrow-scenes-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        EngineConfig cfg;
        cfg.assetsDir = FURROW_SOURCE_DIR "/tests/fixtures/engine";
        cfg.extraAssetDirs = {dir};
        // Dropped first because plain assignment would build the new engine while the old one is
        // still alive.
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
        // The inner block closes the stream, so the text is fully on disk before the load reads
        // it.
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
    // A count of 1 shows that S outlived the failed load and got its OnFrame in the frame after
    // it.
    EXPECT_EQ(Comp<Probe>("S")->count, 1);
    EXPECT_TRUE(LogHas("Bad.json"));
}

// Deeper than the loader's limit, inside a field value.
const std::string kDeep = R"({"objects": [{"name": "X", "components": [{"type": "Probe", "label": )" +
                          std::string(100000, '[') + std::string(100000, ']') + "}]}]}";
// Nests 20000 objects, each opening an object and a list, so about fifty of them would already
// pass the limit of 100. The text is well formed, so depth is the only thing to refuse.
const std::string kDeepChildren = [] {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < 20000; ++i) s += R"({"name": "C", "children": [)";
    for (int i = 0; i < 20000; ++i) s += "]}";
    return s + "]}";
}();

// The numbers sit at different limits: 1e338 is too large even for a double, 1e300 fits a double
// but not a float, and 4294967296 is 2^32, too large for 32 bits. Paths count from zero, so
// objects[1] is the second root. BadScene holds bare pointers, which is why the two deep texts are
// constants at namespace scope: c_str() of a temporary would dangle by the time the test runs.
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
        BadScene{"bad field of a later root names its path",
                 R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "X/Y"}]}, {"name": "X", "children": [{"name": "Y", "components": [{"type": "Probe"}, {"type": "Probe", "count": "3"}]}]}]})",
                 "objects[1] \"X\" children[0] \"Y\" components[1] Probe.count: expects an integer"},
        BadScene{"not a scene", R"([1, 2])", "scene: expects"},
        BadScene{"number too large for a double", R"({"objects": [{"name": "X", "position": [1e338, 0, 0]}]})",
                 "value: [json.exception.out_of_range.406] number overflow"},
        BadScene{"number too large for a float", R"({"objects": [{"name": "X", "position": [1e300, 0, 0]}]})",
                 "\"position\" expects a number in range, got 1e+300"},
        BadScene{"integer too large", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "count": 4294967296}]}]})",
                 "Probe.count: expects an integer in range, got 4294967296"},
        BadScene{"deep value", kDeep.c_str(), "value: nested deeper than 100 lists and objects"},
        BadScene{"deep children", kDeepChildren.c_str(), "value: nested deeper than 100 lists and objects"}),
    [](const ::testing::TestParamInfo<BadScene>& p) {
        std::string n = p.param.what;
        // Test names may not contain spaces, so "unknown type" becomes unknown_type. Labels must
        // stay distinct, as googletest rejects duplicate names.
        for (char& ch : n) {
            if (ch == ' ') ch = '_';
        }
        return n;
    });

// Plain texts take the loader's quick reading, escaped code points and other bytes the library's; both
// give the same values.
TEST_F(SceneFileTest, TextsAndNumbersReadAsWritten) {
    struct Case {
        const char* label;  // as written in the file
        const char* expected;
    };
    // The labels are pasted into the file as raw JSON. The third holds a surrogate pair, which has
    // to come out as one four-byte UTF-8 character. The last one smuggles in a second "label" key,
    // and the later value wins.
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("a \"quoted\" \\ back\/slash\ttab\nline")", "a \"quoted\" \\ back/slash\ttab\nline"},
        {R"("caf\u00e9 \ud83d\ude00")", "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"\"caf\xc3\xa9\"", "caf\xc3\xa9"},
        {R"("first", "label": "second")", "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The unnamed stream is closed at the end of this statement, before Open reads the file.
        std::ofstream(dir / "scenes" / "Good.json")
            << R"({"objects": [{"name": "G", "position": [1.5e1, -0.25, 3], "components": [{"type": "Probe", "count": -0, "label": )"
            << c.label << "}]}]}";
        Open("Good");
        EXPECT_EQ(Comp<Probe>("G")->label, c.expected);
        EXPECT_EQ(Comp<Probe>("G")->count, 0);
        EXPECT_EQ(Find("G")->transform()->localPosition, Vector3(15.0f, -0.25f, 3.0f));
    }
}

// A load reuses the memory of the loads before it on the thread, smaller or larger, whole or failed.
TEST_F(SceneFileTest, LoadsOfEverySizeInTurnReadAsWritten) {
    // The sizes grow, shrink, grow again and end after a failure, so leftovers of a larger or
    // broken load would show up in the next. Zero does not mean an empty scene: it selects the
    // file with a bad value.
    for (const int roots : {3, 4000, 5, 8000, 0, 4000}) {
        SCOPED_TRACE(roots);
        std::ofstream out(dir / "scenes" / "Many.json");
        out << R"({"objects": [)";
        // The references form a ring. With three roots, R0 has other = R1 and peer = R2, and R2
        // has other = R0, so links run both forwards and backwards in the file, with a wrap at
        // each end.
        for (int i = 0; i < roots; ++i) {
            out << (i == 0 ? "" : ",") << R"({"name": "R)" << i << R"(", "components": [{"type": "Probe", "label": "a label longer than a short text )"
                << i << R"(", "other": "R)" << (i + 1) % roots << R"(", "peer": "R)" << (i + roots - 1) % roots
                << R"(:Probe"}]})";
        }
        out << "]}";
        // Closed by hand because the stream stays in scope while the file is loaded, or written
        // anew in the failing case.
        out.close();
        if (roots == 0) {
            std::ofstream(dir / "scenes" / "Many.json") << R"({"objects": [{"name": "X", "components": [{"type": "Probe", "count": "3"}]}]})";
            ASSERT_TRUE(engine->LoadSceneNow("Many").has_value());
            continue;
        }
        Open("Many");
        // The first and last roots are where the ring wraps; the middle one stands for the rest.
        for (const int i : {0, roots / 2, roots - 1}) {
            const std::string name = "R" + std::to_string(i);
            Probe* p = Comp<Probe>(name);
            EXPECT_EQ(p->label, "a label longer than a short text " + std::to_string(i));
            EXPECT_EQ(p->other.get(), Find("R" + std::to_string((i + 1) % roots)));
            EXPECT_EQ(p->peer.get(), Comp<Probe>("R" + std::to_string((i + roots - 1) % roots)));
        }
    }
}

TEST_F(SceneFileTest, ALongBadValueIsQuotedShort) {
    std::ofstream(dir / "scenes" / "Bad.json")
        << R"({"objects": [{"name": "X", "components": [{"type": "Probe", "label": [")" << std::string(100000, 'x')
        << R"("]}]}]})";
    // The value is a list holding a text of 100000 characters where a plain text belongs. The
    // message must quote its start to be of use, yet stay under 300 characters.
    auto err = engine->LoadSceneNow("Bad");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message.find("Probe.label: expects a text, got [\"xxxx"), std::string::npos) << err->message;
    EXPECT_LT(err->message.size(), 300u);
}

// A template that includes itself, directly or through another, is refused with the chain named.
TEST_F(SceneFileTest, SelfIncludingTemplatesAreRefusedNamingTheChain) {
    std::filesystem::create_directories(dir / "templates");
    // Writes a template whose Probe.other refers to another template, so loading one pulls in the
    // next.
    const auto place = [&](const char* name, const char* includes) {
        std::ofstream(dir / "templates" / (std::string(name) + ".json"))
            << R"({"object": {"name": ")" << name << R"(", "components": [{"type": "Probe", "other": "template:)"
            << includes << R"("}]}})";
    };
    place("A", "B");
    place("B", "A");
    place("C", "C");
    struct Case {
        const char* scene;
        const char* chain;
    };
    // The chain starts at the template the scene names and ends where that name comes up again: A
    // leads to B, which leads back to A.
    for (const Case c : {Case{"A", "(A -> B -> A)"}, Case{"C", "(C -> C)"}}) {
        std::ofstream(dir / "scenes" / "Bad.json")
            << R"({"objects": [{"name": "X", "components": [{"type": "Probe", "other": "template:)" << c.scene
            << R"("}]}]})";
        auto err = engine->LoadSceneNow("Bad");
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->message.find("template: includes itself ("), std::string::npos) << err->message;
        EXPECT_NE(err->message.find(c.chain), std::string::npos) << err->message;
    }
}

TEST_F(EngineTest, StableIdAndReferencesIndependentOfFileOrder) {
    Open("Lifecycle");
    // A refers to B (its child) and Hidden (later in the file).
    EXPECT_EQ(Comp<Probe>("A")->other.get(), Find("Hidden"));
    EXPECT_EQ(Comp<Probe>("A")->peer.get(), Comp<Probe>("A/B"));
}

TEST_F(EngineTest, UnknownSceneOrBuildIndexIsAnError) {
    Open("Second");
    EXPECT_TRUE(engine->LoadSceneNow("Nowhere").has_value());
    // Build index 7 is beyond the known scenes; like an unknown name it gives an error and leaves
    // Second open.
    EXPECT_TRUE(engine->LoadSceneNow(7).has_value());
    EXPECT_EQ(engine->activeScene()->name, "Second");
}

}  // namespace
}  // namespace furrow::testing
