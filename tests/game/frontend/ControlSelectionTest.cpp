/*
 * Covers the screen where the player picks a steering mode and starts the level. The chosen level
 * and crop come from KeyStore, Next loads the matching scene in the background, and a slider shows
 * the progress. FuelingTractor::fuelingStart is static and outlasts the scenes, so tests that look
 * at it set it before each opening.
 */
#include <string>
#include <vector>

#include "FrontFixture.hpp"
#include "engine/ui/Slider.hpp"
#include "game/level/fuel/FuelingTractor.hpp"

namespace furrow::fronttest {
namespace {

const std::string kK = "controlSelection/";

class ControlSelectionTest : public FrontTest {
protected:
    // Inside this fixture the method hides the widget class of the same name, which is why the
    // class is written furrow::Slider here and in the tests.
    float Slider() const { return Comp<furrow::Slider>(kK + "loadingimg/progressSlider")->value(); }
    // Presses Next and runs until the level scene replaced the screen (or a second passed).
    int LoadedBuildIndex() {
        Press(kK + "nextBtnFtn");
        // Bounded at 60 frames so that a load that never comes cannot hang the test. In that case
        // the result is the build index of this screen itself, which is 15.
        for (int i = 0; i < 60 && Scene() == "3.2controlSelection"; ++i) engine->RunFrame();
        return engine->BuildIndexOf(Scene());
    }
};

TEST_F(ControlSelectionTest, LevelIndexToBuildIndex) {
    // The build index is the level plus 5 up to level 7, but level 8 goes to 14 and not to 13, so
    // a plain offset would not do.
    const int table[][2] = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {6, 11}, {7, 12}, {8, 14}};
    for (const auto& row : table) {
        for (const char* crop : {"Wheat", "Corn"}) {
            SCOPED_TRACE(std::to_string(row[0]) + " " + crop);
            KeyStore::SetInt("currentLevel", row[0]);
            KeyStore::SetText("Crop", crop);
            // Set to true in each round, so a false afterwards can only come from starting the
            // level.
            FuelingTractor::fuelingStart = true;
            Open("3.2controlSelection");
            EXPECT_EQ(LoadedBuildIndex(), row[1]);
            // Only the first level starts a fresh fuelling.
            EXPECT_EQ(FuelingTractor::fuelingStart, row[0] != 0);
        }
    }
}

TEST_F(ControlSelectionTest, LevelOutsideTheTableLoadsNothing) {
    // Takes one value below the table, the first one past its end and one further out.
    for (int level : {-1, 9, 13}) {
        SCOPED_TRACE(level);
        KeyStore::SetInt("currentLevel", level);
        FuelingTractor::fuelingStart = true;
        Open("3.2controlSelection");
        const int clicks = Clicks();
        EXPECT_EQ(LoadedBuildIndex(), 15);
        // The press is still answered with a click and the loading picture, even though no scene
        // follows.
        EXPECT_TRUE(Shown(kK + "loadingimg"));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_TRUE(FuelingTractor::fuelingStart);
    }
    EXPECT_EQ(ErrorLines(), 0) << Errors();
}

TEST_F(ControlSelectionTest, SliderShowsProgressOverNinetyPercent) {
    // Four load frames: the engine reports 0.225, 0.45, 0.675 and 0.9, then the scene is ready.
    config.asyncLoadFrames = 4;
    Relaunch();
    Open("3.2controlSelection");
    std::vector<float> shown;
    // Attached before the press so that the first step is not missed. The slider fires on changes
    // only, so four different readings give four entries.
    Comp<furrow::Slider>(kK + "loadingimg/progressSlider")->AddListener([&shown](float v) { shown.push_back(v); });
    Press(kK + "nextBtnFtn");
    EXPECT_TRUE(Shown(kK + "loadingimg"));
    for (int i = 0; i < 10 && Scene() == "3.2controlSelection"; ++i) engine->RunFrame();
    EXPECT_EQ(Scene(), "5Level1Cultivate");
    ASSERT_EQ(shown.size(), 4u);
    // Each reported figure is divided by 0.9: 0.225 becomes 0.25, 0.45 becomes 0.5, and 0.9 fills
    // the slider.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], 1e-6f) << i;
}

TEST_F(ControlSelectionTest, ModeTicksAndTheFirstVisitStoresTilt) {
    Open("3.2controlSelection");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Tilt");
    EXPECT_TRUE(SelfActive(kK + "Modes/TiltBtnFtn/tiltTick"));
    EXPECT_FALSE(SelfActive(kK + "Modes/SteeringBtnFtn/steerTick"));
    Press(kK + "Modes/SteeringBtnFtn");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Steering");
    EXPECT_TRUE(SelfActive(kK + "Modes/SteeringBtnFtn/steerTick"));
    EXPECT_FALSE(SelfActive(kK + "Modes/TiltBtnFtn/tiltTick"));

    // An unknown mode is neither replaced nor ticked. Tilt is only written when nothing was
    // stored, as in the first half.
    KeyStore::SetText("ControlMode", "Joystick");
    Open("3.2controlSelection");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Joystick");
    EXPECT_FALSE(SelfActive(kK + "Modes/TiltBtnFtn/tiltTick"));
    EXPECT_FALSE(SelfActive(kK + "Modes/SteeringBtnFtn/steerTick"));
    EXPECT_FALSE(SelfActive(kK + "Modes/ButtonsBtnFtn/buttonsTick"));
}

TEST_F(ControlSelectionTest, BackButtonAndBackKeyReturnToTheLevelScreen) {
    Open("3.2controlSelection");
    Press(kK + "BackBtnFtn");
    engine->RunFrame();
    EXPECT_EQ(Scene(), "3.1LevelsSelection");
    Open("3.2controlSelection");
    const int clicks = Clicks();
    Back();
    EXPECT_EQ(Scene(), "3.1LevelsSelection");
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(ControlSelectionTest, ScreenStartsUnpaused) {
    // A time scale close to zero, as a paused game would leave it, must not carry over into this
    // screen.
    Time::SetScale(0.000001f);
    Open("3.2controlSelection");
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace furrow::fronttest
