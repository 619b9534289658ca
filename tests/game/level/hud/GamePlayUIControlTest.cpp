/*
 * Checks how the saved control mode and the level type become settings in the vehicle kit, and how
 * the two control buttons change them. Settings live in one shared VehicleSettings instance that
 * outlasts a scene, so tests set the flags they depend on and read them back as a two-letter text.
 * The HUD applies its start values after a delay of half a second of running, so tests either
 * sample on both sides of that moment or run 0.6 s past it before pressing anything.
 */
#include "game/level/LevelFixture.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/VehicleController.hpp"
#include "kit/vehicle/VehicleSettings.hpp"

namespace furrow::leveltest {
namespace {

class ControlModeTest : public LevelTest {
protected:
    VehicleSettings& kit() { return VehicleSettings::Instance(); }
    // Both flags as "ab": a accelerometer, w wheel, - off.
    std::string Flags() {
        return std::string(kit().useAccelerometerForSteering ? "a" : "-") + (kit().useSteeringWheelForSteering ? "w" : "-");
    }
};

TEST_F(ControlModeTest, SavedModeIsAppliedHalfASecondAfterStart) {
    struct Row {
        const char* scene;
        const char* mode;
        const char* flags;
    };
    // Before: the kit's flags set to a marker that "unchanged" keeps.
    const Row rows[] = {
        {"LevelFrame", "Tilt", "a-"},          {"LevelFrame", "Steering", "-w"},
        {"LevelHorseFrame", "Steering", "--"}, {"LevelhorseFrame", "Steering", "-w"},
        {"LevelFrame", "Buttons", "--"},       {"LevelFrame", "", "aw"},
        {"LevelFrame", "tilt", "aw"},
    };
    // Matching is exact. "tilt" and the empty text leave the marker "aw", while "Buttons" clears
    // both flags. "Steering" gives "--" in LevelHorseFrame but "-w" in LevelhorseFrame, so the
    // scene name is compared with its case as well.
    for (const Row& row : rows) {
        KeyStore::SetText("ControlMode", row.mode);
        Open(row.scene);
        // Set after Open and before any time runs, so a change seen later can come only from the
        // delayed step.
        kit().useAccelerometerForSteering = true;
        kit().useSteeringWheelForSteering = true;
        engine->RunFor(0.45);
        EXPECT_EQ(Flags(), "aw") << row.scene << " " << row.mode;
        // Brings the total to 0.55 s, just past the half second; the check at 0.45 s shows that
        // nothing was applied early.
        engine->RunFor(0.1);
        EXPECT_EQ(Flags(), row.flags) << row.scene << " " << row.mode;
        EXPECT_EQ(KeyStore::GetText("ControlMode"), row.mode);  // read, never written back
    }
}

TEST_F(ControlModeTest, AbsentModeLeavesFlagsAndWritesNothing) {
    Open("LevelFrame");
    // One flag on and one off makes "-w" a result that neither clearing both nor setting both
    // would give.
    kit().useSteeringWheelForSteering = true;
    engine->RunFor(1);
    EXPECT_EQ(Flags(), "-w");
    EXPECT_FALSE(KeyStore::Has("ControlMode"));
}

TEST_F(ControlModeTest, CornPickingLevelTakesKeyboardTypeEveryOtherLevelTheOnScreenType) {
    struct Row {
        const char* scene;
        const char* crop;
        ControllerType before, after;
    };
    // Keyboard before a level stands for a corn picking level left through Next.
    const Row rows[] = {{"LevelHarvesterFrame", "Corn", ControllerType::Mobile, ControllerType::Keyboard},
                        {"LevelHarvesterFrame", "corn", ControllerType::Keyboard, ControllerType::Mobile},
                        {"LevelHarvesterFrame", "Wheat", ControllerType::Keyboard, ControllerType::Mobile},
                        {"LevelFrame", "Corn", ControllerType::Keyboard, ControllerType::Mobile}};
    // Keyboard needs both the harvester scene and the exact text "Corn": "corn" in that scene and
    // "Corn" in LevelFrame both end as Mobile. Each row starts from the opposite type, so the
    // delayed step has to write a value in either case.
    for (const Row& row : rows) {
        kit().controllerType = row.before;
        KeyStore::SetText("Crop", row.crop);
        Open(row.scene);
        engine->RunFor(0.45);
        EXPECT_EQ(kit().controllerType, row.before) << row.scene << row.crop;
        engine->RunFor(0.1);
        EXPECT_EQ(kit().controllerType, row.after) << row.scene << row.crop;
    }
}

TEST_F(ControlModeTest, LevelAfterTheCornPickingLevelCanBeDrivenOnScreen) {
    KeyStore::SetText("Crop", "Corn");
    Open("LevelHarvesterFrame");
    engine->RunFor(0.6);
    // The point of the test rests on Keyboard being left behind by the first level, so it stops
    // here if that did not happen.
    ASSERT_EQ(kit().controllerType, ControllerType::Keyboard);
    Open("LevelFrame");
    engine->RunFor(0.6);
    auto* v = Comp<VehicleController>("Tractor");
    v->engineRunning = true;
    // The on-screen pedal moves the tractor only if the second level has put the controller type
    // back to Mobile; a leftover Keyboard would leave the speed near zero.
    Comp<MobileControls>("MobileControls")->GasDown();
    engine->RunFor(2);
    EXPECT_GT(v->speed(), 2);
}

TEST_F(ControlModeTest, ChangeControlCyclesTiltSteeringButtonsByTheKitFlags) {
    Open("LevelFrame");
    engine->RunFor(0.6);
    kit().useAccelerometerForSteering = true;
    kit().useSteeringWheelForSteering = false;
    // Starting from "a-", the presses give Steering, Buttons, Tilt and then Steering again; the
    // fourth press proves that the cycle closes.
    const char* expected[][2] = {{"-w", "Steering"}, {"--", "Buttons"}, {"a-", "Tilt"}, {"-w", "Steering"}};
    for (int i = 0; i < 4; ++i) {
        Press("HUD/GamePlayGUI/ChangeControlFtn");
        EXPECT_EQ(Flags(), expected[i][0]) << i;
        EXPECT_EQ(KeyStore::GetText("ControlMode"), expected[i][1]) << i;
    }
    EXPECT_EQ(Clicks(), 4);
}

TEST_F(ControlModeTest, ChangeControlFollowsTheFlagsNotTheSavedText) {
    Open("LevelFrame");
    engine->RunFor(0.6);
    // Text and flags disagree on purpose. From the text Tilt the next mode would be Steering, from
    // the wheel flag it is Buttons, and Buttons is expected.
    KeyStore::SetText("ControlMode", "Tilt");
    kit().useAccelerometerForSteering = false;
    kit().useSteeringWheelForSteering = true;
    Press("HUD/GamePlayGUI/ChangeControlFtn");
    EXPECT_EQ(Flags(), "--");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Buttons");
}

TEST_F(ControlModeTest, HorseControlCyclesTiltButtonsAndIgnoresWheelOnly) {
    Open("LevelHorseFrame");
    engine->RunFor(0.6);
    kit().useAccelerometerForSteering = true;
    kit().useSteeringWheelForSteering = false;
    Press("HUD/GamePlayGUI/ChangeHorseControlFtn");
    EXPECT_EQ(Flags(), "--");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Buttons");
    Press("HUD/GamePlayGUI/ChangeHorseControlFtn");
    EXPECT_EQ(Flags(), "a-");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Tilt");
    // Only the wheel on: nothing changes but the click.
    kit().useAccelerometerForSteering = false;
    kit().useSteeringWheelForSteering = true;
    KeyStore::SetText("ControlMode", "Steering");
    Press("HUD/GamePlayGUI/ChangeHorseControlFtn");
    // The horse cycle has no step out of wheel steering, so flags and saved text stay as set, yet
    // the third click is still counted.
    EXPECT_EQ(Flags(), "-w");
    EXPECT_EQ(KeyStore::GetText("ControlMode"), "Steering");
    EXPECT_EQ(Clicks(), 3);
}

}  // namespace
}  // namespace furrow::leveltest
