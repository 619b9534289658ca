/*
 * Tests two kinds of fuel station by placing the rig in a trigger zone and following the HUD, the
 * cash and the time scale. At the full station, arrival opens a buy dialog, a hold half a second
 * later freezes the rig and pauses the game, and a purchase lets the countdown run on to the
 * finish panel. The reduced station just counts ten seconds in the zone and completes the level
 * when its bar is full. Each class has its own static fuelingStart flag, which outlives a scene,
 * so the fixture clears both around every test. While the game is paused, tests advance by frames
 * and not by seconds.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/fuel/FuelingTractor.hpp"
#include "game/level/fuel/FuelingTractor1.hpp"
#include "game/level/hud/GamePlayUI.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::leveltest {
namespace {

constexpr float kPaused = 0.000001f;
// The two places differ only in z, so moving between them enters or leaves the zone and changes
// nothing else.
constexpr Vector3 kInZone{0, 3, 20};
constexpr Vector3 kAway{0, 3, -30};

class FuelTest : public FieldTest {
protected:
    // The flags are static and would carry over from one test to the next, so they are cleared
    // here and again in TearDown.
    void SetUp() override {
        FieldTest::SetUp();
        FuelingTractor::fuelingStart = false;
        FuelingTractor1::fuelingStart = false;
    }
    void TearDown() override {
        FieldTest::TearDown();
        FuelingTractor::fuelingStart = false;
        FuelingTractor1::fuelingStart = false;
    }
    void OpenStation(const std::string& scene, int cash) {
        KeyStore::SetText("Sounds", "SoundOn");
        // Sound setting and balance are stored before the scene opens, so its start already finds
        // them.
        KeyStore::SetInt("v_Cash", cash);
        Open(scene);
        engine->RunFrame();
        ASSERT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("Rig"));
    }
    void Drive(Vector3 at) {
        // The rig is placed, not driven; the physics step after it lets the trigger notice the new
        // position.
        Find("Rig")->transform()->SetPosition(at);
        Steps(1);
    }
    // Arrival and the hold half a second later: the buy dialog under the game pause.
    void ReachBuyDialog(int cash) {
        OpenStation("FuelStation", cash);
        Drive(kInZone);
        // 0.45 s and at most 0.1 s more bracket the half second. The helper returns with the game
        // paused, so a caller must bring the scale back to 1 before using RunFor.
        engine->RunFor(0.45);
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == kPaused; }, 0.1));
        ASSERT_TRUE(Shown("HUD/BuyFuel"));
    }
    int Cash() const { return KeyStore::GetInt("v_Cash"); }
    float Fill(const std::string& path) const { return Comp<Image>(path)->fillAmount(); }
    // Runs frames while paused; RunFor would wait for a million times as many.
    void PausedFrames(int n) { engine->RunFrames(n); }
};

// --- the station of the task chain ----------------------------------------------------

TEST_F(FuelTest, ArrivalOpensTheDialogAtOnceAndHoldsTheVehicleHalfASecondLater) {
    OpenStation("FuelStation", 2000);
    Drive(kInZone);
    EXPECT_TRUE(Shown("HUD/BuyFuel"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_EQ(Time::Scale(), 1);
    engine->RunFor(0.45);
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_TRUE(RunUntil([&] { return Frozen("Rig"); }, 0.1));
    EXPECT_FALSE(Comp<BoxCollider>("patrolTrig")->enabled());
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    // A tenth of the countdown has gone at the hold, and it stands still with the game.
    EXPECT_NEAR(Fill("HUD/fuelTrigImg/fuelBar"), 0.1f, 0.01f);
    // Ten seconds' worth of frames at 60 a second, but only about 0.00001 s of game time, so a
    // countdown tied to game time cannot visibly move.
    PausedFrames(600);
    EXPECT_NEAR(Fill("HUD/fuelTrigImg/fuelBar"), 0.1f, 0.01f);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
}

// The price is 2000, so an equal balance is enough and leaves 0. The countdown starts at arrival
// and takes ten units at two a second, 5 s in all: 0.5 s before the hold, then 4.35 s without an
// end and at most 0.3 s more until it comes.
TEST_F(FuelTest, ExactlyTheFuelPriceBuysAndTheFullPathEndsAtTheFinishTrigger) {
    ReachBuyDialog(2000);
    const int clicks = Clicks();
    Press("HUD/BuyFuel/BuyFuelFtn");
    ASSERT_EQ(Time::Scale(), 1);  // RunFor below would otherwise wait out the pause
    EXPECT_EQ(Cash(), 0);
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_TRUE(Shown("HUD/fuelingPanel"));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    // Buying adds no click, unlike the confirm button further down, which adds exactly one.
    EXPECT_EQ(Clicks(), clicks);
    // The countdown runs on from about 9 at twice game speed: about 4.5 s more.
    engine->RunFor(4.35);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    EXPECT_TRUE(Shown("HUD/fuelingPanel"));
    EXPECT_TRUE(RunUntil([] { return FuelingTractor::fuelingStart; }, 0.3));
    EXPECT_EQ(Fill("HUD/fuelTrigImg/fuelBar"), 1);
    // The flag rises first; the panels are checked one frame later.
    engine->RunFrame();
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_TRUE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI"));

    // Confirming releases the rig and prepares the way back: the finish trigger appears and the
    // reverse arrows replace the forward ones.
    Press("HUD/comeBackInstPanel/gotitToComeBack");
    EXPECT_FALSE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Shown("levelCompTrigger"));
    EXPECT_FALSE(Shown("forwardArros"));
    EXPECT_TRUE(Shown("reverseArrows"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FuelTest, OneCoinShortOffersTheVideoAndChangesNothingElse) {
    ReachBuyDialog(1999);
    Press("HUD/BuyFuel/BuyFuelFtn");
    EXPECT_TRUE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
    EXPECT_EQ(Cash(), 1999);
    EXPECT_TRUE(Shown("HUD/BuyFuel"));
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_EQ(Time::Scale(), kPaused);
}

// 1200 + 500 = 1700 is still short of 2000, so the second round gets the offer again. 1700 + 500 =
// 2200 is enough, and 200 remains after the purchase.
TEST_F(FuelTest, TwoWatchedVideosFromTwelveHundredPayForTheFuel) {
    ReachBuyDialog(1200);
    AdsSimulator::SetVideoAdsReady(true);
    for (int expected : {1700, 2200}) {
        Press("HUD/BuyFuel/BuyFuelFtn");
        ASSERT_TRUE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
        const int before = Cash();
        Press("HUD/BuyFuel/NoCashWatchVideo/WatchToBuyFuel");
        // The game is still paused here, so the wait goes by frames; the reward has to arrive
        // without game time passing.
        for (int i = 0; i < 600 && Cash() == before; ++i) PausedFrames(1);
        EXPECT_EQ(Cash(), expected);
        EXPECT_FALSE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
        EXPECT_TRUE(Shown("HUD/BuyFuel"));  // the video buys nothing
    }
    EXPECT_TRUE(LogHas("你获得500金币"));
    Press("HUD/BuyFuel/BuyFuelFtn");
    EXPECT_EQ(Cash(), 200);
    EXPECT_TRUE(Shown("HUD/fuelingPanel"));
}

TEST_F(FuelTest, NoReadyVideoPaysNothing) {
    // Set before the scene opens, so no rewarded video is available at any point of the test.
    AdsSimulator::SetFill(AdFormat::RewardedVideo, false);
    ReachBuyDialog(100);
    Press("HUD/BuyFuel/BuyFuelFtn");
    Press("HUD/BuyFuel/NoCashWatchVideo/WatchToBuyFuel");
    // The offer stays open after the failed request, so the player can try again or give up.
    PausedFrames(300);
    EXPECT_EQ(Cash(), 100);
    EXPECT_TRUE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
    EXPECT_FALSE(LogHas("你获得500金币"));
}

TEST_F(FuelTest, GivingUpShowsTheMessageAndFailsTheLevelASecondLater) {
    ReachBuyDialog(100);
    Press("HUD/BuyFuel/noCash");
    EXPECT_TRUE(Shown("HUD/BuyFuel/noCashNew"));
    // The press must lift the pause, or the one-second delay before the fail panel would hardly
    // advance. The panel then pauses the game again.
    ASSERT_EQ(Time::Scale(), 1);
    engine->RunFor(0.95);
    EXPECT_FALSE(Shown("HUD/FailPanel"));
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/FailPanel"); }, 0.1));
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_EQ(Time::Scale(), kPaused);
    EXPECT_EQ(Cash(), 100);
}

TEST_F(FuelTest, TheShortTextRestartsOnASecondPressThenPausesAndOffersTheGiveUpButton) {
    ReachBuyDialog(100);
    // Neither muted nor full, so either a mute or a reset to 1 along this path would show in the
    // check below.
    Audio::SetMasterVolume(0.5f);
    Press("HUD/BuyFuel/noCashDlg");
    ASSERT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shown("HUD/noCashText"));
    engine->RunFor(1);
    // Pressed again 1 s into the 1.5 s. At 2.45 s in all the text is still there, which holds only
    // if the second press started the time afresh; otherwise it would have gone at 1.5 s.
    Press("HUD/BuyFuel/noCashDlg");
    engine->RunFor(1.45);
    EXPECT_TRUE(Shown("HUD/noCashText"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(RunUntil([&] { return Time::Scale() == kPaused; }, 0.1));
    EXPECT_FALSE(Shown("HUD/noCashText"));
    EXPECT_TRUE(Shown("HUD/BuyFuel/backnew"));
    EXPECT_FALSE(Shown("HUD/BuyFuel/backOld"));
    EXPECT_EQ(Audio::MasterVolume(), 0.5f);
    Press("HUD/BuyFuel/backnew");
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_TRUE(Shown("HUD/FailPanel"));
    EXPECT_EQ(Cash(), 100);
}

TEST_F(FuelTest, BackKeyAtTheBuyDialogLeavesForTheLevelScreen) {
    ReachBuyDialog(2000);
    const int clicks = Clicks();
    Back();
    EXPECT_TRUE(LoadedOrTried("3.1LevelsSelection"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(FuelTest, BackKeyWithTheDialogHiddenDoesNothingHere) {
    ReachBuyDialog(2000);
    Press("HUD/BuyFuel/BuyFuelFtn");
    const int clicks = Clicks();
    Back();  // the HUD root is hidden while fuelling, so the HUD does not pause either
    // The scene name alone would not do, since it also stays the same after a load that failed;
    // the missing load error shows that none was tried.
    EXPECT_EQ(engine->activeScene()->name, "FuelStation");
    EXPECT_FALSE(engine->lastLoadError().has_value());
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_TRUE(Shown("HUD/fuelingPanel"));
}

// Only game time counts for both delays. The hold comes after 0.3 + 0.15 s and a little more, and
// the countdown after the purchase still needs about 4.5 s, of which 2 + 2.3 s pass before the
// last check.
TEST_F(FuelTest, TheGamePauseHoldsTheHoldAndTheCountdown) {
    OpenStation("FuelStation", 2000);
    Drive(kInZone);
    engine->RunFor(0.3);
    GamePlayUI::PauseGame();
    PausedFrames(600);
    EXPECT_FALSE(Frozen("Rig"));
    GamePlayUI::ResumeGame();
    engine->RunFor(0.15);
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_TRUE(RunUntil([&] { return Frozen("Rig"); }, 0.1));
    Press("HUD/BuyFuel/BuyFuelFtn");
    ASSERT_EQ(Time::Scale(), 1);
    engine->RunFor(2);
    GamePlayUI::PauseGame();
    PausedFrames(600);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    GamePlayUI::ResumeGame();
    engine->RunFor(2.3);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    EXPECT_TRUE(RunUntil([] { return FuelingTractor::fuelingStart; }, 0.3));
}

// Bought 0.2 s after arrival, with the hold still 0.3 s away. The purchase freezes the rig and
// switches the zone off itself, and the hold that was due must not pause the game again, or the
// countdown would stall.
TEST_F(FuelTest, APurchaseBeforeTheHoldTakesTheHoldAtOnceAndIsNotPausedAfterIt) {
    OpenStation("FuelStation", 2000);
    Drive(kInZone);
    engine->RunFor(0.2);
    Press("HUD/BuyFuel/BuyFuelFtn");
    ASSERT_EQ(Cash(), 0);
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Comp<BoxCollider>("patrolTrig")->enabled());
    engine->RunFor(0.45);
    // Counted in frames, so the test would not hang here if the game had been paused after all.
    engine->RunFrames(30);  // well past the half second the hold was due
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(RunUntil([] { return FuelingTractor::fuelingStart; }, 5));
}

TEST_F(FuelTest, AfterTheCountdownTheVehicleStartsNothingAgain) {
    ReachBuyDialog(2000);
    Press("HUD/BuyFuel/BuyFuelFtn");
    ASSERT_TRUE(RunUntil([] { return FuelingTractor::fuelingStart; }, 5));
    engine->RunFrame();
    Press("HUD/comeBackInstPanel/gotitToComeBack");
    // Even with the zone reporting again, the class's flag keeps the station silent.
    Comp<BoxCollider>("patrolTrig")->SetEnabled(true);
    // Leaving first makes the return a new entry into the zone.
    Drive(kAway);
    Drive(kInZone);
    engine->RunFor(1);
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_EQ(Time::Scale(), 1);
}

// The flag is true when the restart is asked for and would survive a change of scene, so finding
// it false shows that the new scene's start cleared it.
TEST_F(FuelTest, ARestartAfterFuellingGivesAWorkingStation) {
    ReachBuyDialog(4000);
    Press("HUD/BuyFuel/BuyFuelFtn");
    ASSERT_TRUE(RunUntil([] { return FuelingTractor::fuelingStart; }, 5));
    GamePlayUI::instance->RestartFtn();
    engine->RunFrame();
    engine->RunFrame();
    ASSERT_EQ(engine->activeScene()->name, "FuelStation");
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    Drive(kInZone);
    EXPECT_TRUE(Shown("HUD/BuyFuel"));
}

TEST_F(FuelTest, TheCoinDisplayIsABlankAndTheBalance) {
    OpenStation("FuelStation", 4500);
    EXPECT_EQ(Comp<Text>("HUD/BuyFuel/coinsText")->text, " 4500");
    // A missing balance reads as 0, and the display picks up the change within one frame.
    KeyStore::Delete("v_Cash");
    engine->RunFrame();
    EXPECT_EQ(Comp<Text>("HUD/BuyFuel/coinsText")->text, " 0");
}

// --- the reduced station --------------------------------------------------------------

TEST_F(FuelTest, StandingTenSecondsOpensTheFuellingPanelOnceAndAFullBarCompletesTheLevel) {
    OpenStation("FuelStationReduced", 0);
    Drive(kInZone);
    EXPECT_TRUE(Shown("HUD/fuelTrigImg"));
    EXPECT_NEAR(Fill("HUD/fuelTrigImg"), 1, 0.01f);
    engine->RunFor(5);
    EXPECT_NEAR(Fill("HUD/fuelTrigImg"), 0.5f, 0.01f);
    engine->RunFor(4.9);
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/fuelingPanel"); }, 0.2));
    EXPECT_FALSE(Shown("HUD/fuelTrigImg"));
    EXPECT_TRUE(FuelingTractor1::fuelingStart);
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_EQ(Time::Scale(), 1);
    // Standing on starts nothing more.
    Find("HUD/fuelingPanel")->SetActive(false);
    // Longer than a whole countdown, so a second one would have opened the panel again.
    engine->RunFor(11);
    EXPECT_FALSE(Shown("HUD/fuelTrigImg"));
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));

    Find("HUD/fuelingPanel")->SetActive(true);
    // The bar is filled by hand in place of the fuelling itself. The next frame closes the panel,
    // empties the bar and completes the level.
    Comp<Image>("HUD/fuelingPanel/fuelBar")->SetFillAmount(1);
    engine->RunFrame();
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_EQ(Fill("HUD/fuelingPanel/fuelBar"), 0);
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_EQ(Cash(), 1500);  // the panel's reward
}

// Three seconds are spent before leaving. If they still counted, the panel would open 7 s after
// the return; it takes the full ten.
TEST_F(FuelTest, LeavingTheReducedZoneRestartsTheCountdownFromTen) {
    OpenStation("FuelStationReduced", 0);
    Drive(kInZone);
    engine->RunFor(3);
    Drive(kAway);
    EXPECT_FALSE(Shown("HUD/fuelTrigImg"));
    engine->RunFor(1);
    Drive(kInZone);
    EXPECT_NEAR(Fill("HUD/fuelTrigImg"), 1, 0.01f);
    engine->RunFor(9.9);
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/fuelingPanel"); }, 0.2));
}

TEST_F(FuelTest, TheGamePauseHoldsTheReducedCountdown) {
    OpenStation("FuelStationReduced", 0);
    Drive(kInZone);
    engine->RunFor(5);
    GamePlayUI::PauseGame();
    // Fifteen seconds' worth of frames, three times what the countdown has left.
    PausedFrames(900);
    EXPECT_NEAR(Fill("HUD/fuelTrigImg"), 0.5f, 0.01f);
    GamePlayUI::ResumeGame();
    engine->RunFor(4.9);
    EXPECT_FALSE(Shown("HUD/fuelingPanel"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/fuelingPanel"); }, 0.2));
}

// Neither the zone nor an open fuelling panel is needed; the fill amount alone decides.
TEST_F(FuelTest, AFullReducedBarCompletesTheLevelEvenBeforeTheVehicleArrives) {
    OpenStation("FuelStationReduced", 0);
    Comp<Image>("HUD/fuelingPanel/fuelBar")->SetFillAmount(1);
    engine->RunFrame();
    EXPECT_TRUE(Shown("HUD/CompletePanel"));
    EXPECT_EQ(Time::Scale(), kPaused);
}

// Both flags are raised before each opening, so the one that stays true shows what that station
// leaves alone. The last lines show that a raised flag of the other class does not silence the
// full station.
TEST_F(FuelTest, EachStationClearsOnlyItsOwnClassFlagAtStart) {
    FuelingTractor::fuelingStart = true;
    FuelingTractor1::fuelingStart = true;
    OpenStation("FuelStationReduced", 0);
    EXPECT_FALSE(FuelingTractor1::fuelingStart);
    EXPECT_TRUE(FuelingTractor::fuelingStart);
    FuelingTractor1::fuelingStart = true;
    OpenStation("FuelStation", 2000);
    EXPECT_FALSE(FuelingTractor::fuelingStart);
    EXPECT_TRUE(FuelingTractor1::fuelingStart);
    Drive(kInZone);
    EXPECT_TRUE(Shown("HUD/BuyFuel"));
}

}  // namespace
}  // namespace furrow::leveltest
