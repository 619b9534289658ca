/*
 * Checks which blocking image, if any, takes a press aimed at a button of the "Covers" scene. Each
 * case loads the scene, may move a root to the persistent scene, activates some objects, may
 * disable one image, and runs a frame. It then compares the path of the image that
 * PressCover::Over names with the expected one. The last two cases differ only in where "Kept"
 * lives, which shows that draw order decides the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.hpp"
#include "engine/core/EngineFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PressCover.hpp"

namespace furrow {
namespace {

struct Cover {
    const char* what;
    std::vector<const char*> shown;
    const char* undrawn;   // an object whose Image is disabled, or null
    bool keepFirstRoot;    // moves "Kept" to the persistent scene
    const char* overPlay;  // path of the blocker over Menu/Play, "" for none
    const char* overYes;   // the same for Menu/Dialog/Yes, null when Yes is hidden
};

void PrintTo(const Cover& c, std::ostream* os) { *os << c.what; }

class PressCoverTest : public ::testing::TestWithParam<Cover> {
protected:
    static EngineConfig Config() {
        EngineConfig cfg;
        cfg.extraAssetDirs = {FURROW_SOURCE_DIR "/tests/fixtures/widgets"};
        return cfg;
    }
    // Returns the blocker's path, or "" when nothing covers the object, so a failed case prints a
    // readable name instead of a pointer. The path must exist in the scene, because the found
    // object is dereferenced.
    std::string Over(const char* path) const {
        const Image* top = PressCover::Over(*engine.FindByPath(path));
        return top == nullptr ? "" : top->sceneObject()->Path();
    }
    Engine engine{Config()};
};

TEST_P(PressCoverTest, ADrawnBlockingImageTakesThePressesOfWhatIsDrawnBeforeIt) {
    ASSERT_FALSE(engine.LoadSceneNow("Covers").has_value());
    const Cover& c = GetParam();
    // The move comes before the activation below, so "Kept" has to be found by the same path again
    // once it is in the persistent scene.
    if (c.keepFirstRoot) Object::KeepAcrossScenes(engine.FindByPath("Kept"));
    for (const char* path : c.shown) engine.FindByPath(path)->SetActive(true);
    if (c.undrawn != nullptr) engine.FindByPath(c.undrawn)->GetComponent<Image>()->SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(Over("Menu/Play"), c.overPlay);
    // Null skips the check, while "" demands that nothing covers the button. With the dialog
    // alone, Play is covered by "Menu/Dialog" but Yes expects "".
    if (c.overYes != nullptr) {
        EXPECT_EQ(Over("Menu/Dialog/Yes"), c.overYes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressCoverTest,
    ::testing::Values(
        Cover{"a button's own picture or one that does not block", {}, nullptr, false, "", nullptr},
        Cover{"a dialog covers what is under it but not its own buttons",
              {"Menu/Dialog"},
              nullptr,
              false,
              "Menu/Dialog",
              ""},
        Cover{"the topmost of two blockers is named",
              {"Menu/Dialog", "Menu/Loading"},
              nullptr,
              false,
              "Menu/Loading",
              "Menu/Loading"},
        Cover{"a disabled image is not drawn and blocks nothing",
              {"Menu/Loading"},
              "Menu/Loading",
              false,
              "",
              nullptr},
        Cover{"a later root lies over an earlier one", {"Veil"}, nullptr, false, "Veil", nullptr},
        Cover{"an earlier root lies under", {"Kept"}, nullptr, false, "", nullptr},
        Cover{
            "the persistent scene is drawn after the active one", {"Kept"}, nullptr, true, "Kept", nullptr}),
    furrow::testing::CaseName());

}  // namespace
}  // namespace furrow
