/*
 * Arms a water point from the HUD, brings the tank tractor under it and checks the timed filling
 * sequence. On arrival the rig freezes, the point disarms itself and the stream starts; the
 * fade-out follows at 4 s, the fade-in at 6 s and the panel at 7 s. The panel's button releases
 * the rig and opens the way to the next trigger. Another run needs the point armed again and a new
 * entry.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/feedback/fadeInOut.hpp"

namespace furrow::leveltest {
namespace {

constexpr Vector3 kAtPoint{0, 3, 20};
constexpr Vector3 kAway{0, 3, -30};

class WaterFillingTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        KeyStore::SetText("Sounds", "SoundOn");
        Open("WaterFilling");
        engine->RunFor(0.2);  // past the vehicle HUD's own hide
        Find("vehicleHud")->SetActive(true);
        ASSERT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("Rig"));
    }
    // Sets the position at once and takes a step, so the trigger sees a jump and not a drive
    // through the space between.
    void Drive(Vector3 at) {
        Find("Rig")->transform()->SetPosition(at);
        Steps(1);
    }
    bool Armed() const { return Comp<BoxCollider>("fillTrig")->enabled(); }
    bool FadingOut() const { return fadeInOut::instance->fadingOut(); }
    bool FadingIn() const { return fadeInOut::instance->fadingIn(); }
    // Arms the point and drives the tank tractor under it.
    void Arrive() {
        Press("HUD/activeTrigWater");
        // Leaves before coming back, because a rig already standing at the point has to enter it
        // anew after arming.
        Drive(kAway);
        Drive(kAtPoint);
    }
};

TEST_F(WaterFillingTest, TheUnarmedPointReactsToNothing) {
    EXPECT_FALSE(Armed());
    Drive(kAtPoint);
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_FALSE(Shown("tandWaterfall"));
    EXPECT_TRUE(Shown("fillArrows"));
}

TEST_F(WaterFillingTest, TheStreamRunsForFourSecondsThenFadesAndThePanelComesAtSeven) {
    Arrive();
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Shown("vehicleHud"));
    EXPECT_FALSE(Armed());
    EXPECT_TRUE(Shown("tandWaterfall"));
    EXPECT_FALSE(Shown("fillArrows"));
    // In view and with sound: the level HUD, the time and the volume are left alone.
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Audio::MasterVolume(), 1);
    // The checks chain from one event to the next: 3.95 s and a 0.1 s window give the fade-out at
    // 4 s, a further 1.9 s and 0.2 s the fade-in at 6 s, then 0.9 s and 0.2 s the panel at 7 s.
    engine->RunFor(3.95);
    EXPECT_FALSE(FadingOut());
    EXPECT_TRUE(RunUntil([&] { return FadingOut(); }, 0.1));
    EXPECT_EQ(Audio::MasterVolume(), 0);
    engine->RunFor(1.9);
    EXPECT_FALSE(FadingIn());
    EXPECT_TRUE(RunUntil([&] { return FadingIn(); }, 0.2));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    engine->RunFor(0.9);
    EXPECT_FALSE(Shown("HUD/instFillWater"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instFillWater"); }, 0.2));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_TRUE(Frozen("Rig"));

    const int clicks = Clicks();
    Press("HUD/instFillWater/GotItWaterFill");
    EXPECT_FALSE(Shown("HUD/instFillWater"));
    EXPECT_FALSE(Shown("frontBlock"));
    EXPECT_TRUE(Shown("landTrig"));
    EXPECT_TRUE(Shown("landArrows"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_TRUE(Shown("tandWaterfall"));
    EXPECT_EQ(Clicks(), clicks);  // this got-it plays no click
}

TEST_F(WaterFillingTest, AVehicleTaggedPlayerStartsNothing) {
    Find("Rig")->tag = "Player";
    Arrive();
    EXPECT_FALSE(Frozen("Rig"));
    // The point stays armed, so the wrong tag does not use up the arming.
    EXPECT_TRUE(Armed());
    EXPECT_FALSE(Shown("tandWaterfall"));
    // Just past the 7 s at which the panel would have come.
    engine->RunFor(7.1);
    EXPECT_FALSE(Shown("HUD/instFillWater"));
}

TEST_F(WaterFillingTest, ReArmingAfterTheSequenceRunsItAgain) {
    Arrive();
    engine->RunFor(7.1);
    // Releases the rig from the first run; without it the check below for an unfrozen rig would
    // fail even though nothing new had started.
    Press("HUD/instFillWater/GotItWaterFill");
    Drive(kAway);
    Drive(kAtPoint);
    EXPECT_FALSE(Frozen("Rig"));  // disarmed since the arrival
    Arrive();
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Shown("vehicleHud"));
    engine->RunFor(6.9);
    EXPECT_FALSE(Shown("HUD/instFillWater"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instFillWater"); }, 0.2));
}

TEST_F(WaterFillingTest, TheGamePauseHoldsTheSequence) {
    Arrive();
    engine->RunFor(3);
    GamePlayUI::PauseGame();
    // Frames, as seconds do not pass while paused. The 3 s before the pause and 3.9 s after it
    // make 6.9 s, so the panel is due within the next 0.2 s.
    engine->RunFrames(900);
    EXPECT_FALSE(FadingOut());
    GamePlayUI::ResumeGame();
    engine->RunFor(3.9);
    EXPECT_FALSE(Shown("HUD/instFillWater"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/instFillWater"); }, 0.2));
}

}  // namespace
}  // namespace furrow::leveltest
