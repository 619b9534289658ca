/*
 * Runs a rig through field jobs in a live test scene and checks progress, freezing, HUD and
 * spawned patches. OpenWork opens the scene, tags the implement to pick the job and takes the
 * first physics step. A test then sets a speed on the Cruise, advances with Steps or RunFor, and
 * reads the LandChecker. When a job ends, the rig freezes and a panel follows about a second
 * later; for the seed cart, which SeedTest covers, a purchase dialog comes first. goBackToGarage
 * and harvestCount are class-level, so they belong to no single field.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/attach/CultvtrMove.hpp"
#include "game/level/field/LandChecker.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/field/instCFields.hpp"
#include "kit/ads/AdsSimulator.hpp"

namespace furrow::leveltest {
namespace {

// Time scale of the paused game: tiny but not zero. It is compared with == below, so it has to
// equal the game's own value exactly.
constexpr float kPaused = 0.000001f;

class FieldWorkTest : public FieldTest {
protected:
    // The rig starts at rest inside the first field, its implement tagged as asked; its first
    // physics step is the trigger entry, which counts nothing.
    void OpenWork(const std::string& implementTag, const std::string& scene = "FieldWork") {
        Open(scene);
        // Tagged before the first frame, so whatever runs in that frame already sees the tag.
        Find("Rig/Implement")->tag = implementTag;
        engine->RunFrame();
        // A failed ASSERT returns from this helper only. The calling test goes on, with cruise and
        // land null or left over from an earlier opening.
        ASSERT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("Rig"));
        cruise = Comp<Cruise>("Rig");
        land = Comp<LandChecker>("LandTrig");
        Steps(1);
    }
    std::string ProgressText() const { return Comp<Text>("HUD/GamePlayGUI/ShowCult")->text; }
    int Patches(const char* tag) const { return static_cast<int>(SceneObject::FindAllWithTag(tag).size()); }
    // Affects later spawns only; patches already laid keep their tag.
    void UsePatch(const char* templ) { instCFields::instance->CFields = engine->Template(templ); }

    Cruise* cruise = nullptr;
    LandChecker* land = nullptr;
};

// The rows sit on both sides of each limit: 2.1 against 1.9 km/h, and 1.9 against 2.5 for the
// angle. The -1 row expects no gain although -1 is below 2, because the angle as read back
// decides, not the one written.
TEST_F(FieldWorkTest, CultivatorGainsPerPhysicsStepOnlyAboveTwoKmhAndLowered) {
    struct Row {
        float kmh;
        float angle;  // where the cultivator eases to; it reads back below 2 only when lowered
        float perStep;
    };
    for (Row row : {Row{2.1f, 0, 0.025f}, Row{1.9f, 0, 0}, Row{2.1f, 2.5f, 0}, Row{2.1f, -1.0f, 0}, Row{0, 0, 0},
                    Row{10, 1.9f, 0.025f}}) {
        OpenWork("landCultivate");
        Comp<CultvtrMove>("Rig/cultivator")->rotationAngle = row.angle;
        // Three seconds at rest let the implement finish easing without adding progress.
        engine->RunFor(3);
        cruise->SetSpeed(row.kmh);
        Steps(1);
        const float before = land->progress();
        Steps(100);
        EXPECT_NEAR(land->progress() - before, 100 * row.perStep, 1e-3f) << row.kmh << " km/h at " << row.angle;
    }
}

// At 0.025 a step, 3975 steps give 99.375, shown as 99%, and 25 more give 100. Reaching 100 does
// not end the job by itself: after step 4000 the rig is still free, and step 4001 freezes it.
TEST_F(FieldWorkTest, FourThousandCountingStepsReachAHundredAndTheNextEndsTheJob) {
    KeyStore::SetText("Sounds", "SoundOn");
    OpenWork("landCultivate");
    engine->RunFor(0.2);  // the vehicle HUD's own hide
    // Shown by hand, or the later check that the end hides it would pass without the end doing
    // anything.
    Find("vehicleHud")->SetActive(true);
    cruise->SetSpeed(2.1f);
    Steps(3975);
    EXPECT_EQ(ProgressText(), "99%");
    Steps(25);
    EXPECT_GE(land->progress(), 100.0f);
    EXPECT_EQ(ProgressText(), "100%");
    EXPECT_FALSE(LandChecker::goBackToGarage);
    EXPECT_FALSE(Frozen("Rig"));
    Steps(1);
    EXPECT_TRUE(LandChecker::goBackToGarage);
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Shown("vehicleHud"));
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Shown("HUD/comeBackInstPanel"));
    engine->RunFor(1.02);
    EXPECT_TRUE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Frozen("Rig"));
    const int clicks = Clicks();
    Press("HUD/comeBackInstPanel/comeBackGotItBtnFtn");
    EXPECT_FALSE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Shown("DetachTrig"));
    EXPECT_FALSE(Shown("LandTrig"));
    EXPECT_FALSE(Frozen("Rig"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

// No speed is set, yet one step counts 0.025 and ends the job: the trolley needs neither the
// minimum speed nor a full 100.
TEST_F(FieldWorkTest, TrolleyEndsAtOnceWithoutSpeedAndShowsItsLoad) {
    OpenWork("landTrolly");
    Steps(1);
    EXPECT_FLOAT_EQ(land->progress(), 0.025f);
    EXPECT_TRUE(LandChecker::goBackToGarage);
    EXPECT_TRUE(Frozen("Rig"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/ShowCult"));
    engine->RunFor(1.02);
    EXPECT_TRUE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/ShowCult"));
    engine->RunFrame();  // the backdrop follows in the next frame
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/ProgressImg"));
    EXPECT_EQ(ProgressText(), "00%");  // the trolley writes no text
}

TEST_F(FieldWorkTest, OnceOneFieldHasEndedNoOtherFieldOfTheSceneEnds) {
    OpenWork("landTrolly");
    Steps(1);
    engine->RunFor(1.02);
    Press("HUD/comeBackInstPanel/comeBackGotItBtnFtn");
    Find("Rig")->transform()->SetPosition({200, 3, 4});
    Steps(5);
    EXPECT_GT(Comp<LandChecker>("LandTrig2")->progress(), 0);
    EXPECT_FALSE(Frozen("Rig"));
    // Longer than the one-second delay of the panel, so its absence is not a matter of waiting too
    // briefly.
    engine->RunFor(1.5);
    EXPECT_FALSE(Shown("HUD/comeBackInstPanel"));
}

// The gap is 30 divided by the speed in km/h, here 30 / 10 = 3 s; the checks at 2.9 s and 3.1 s
// lie on either side of it.
TEST_F(FieldWorkTest, SprayerLaysAPatchOnTheFirstCountingStepAndTheNextAfterThirtyOverSpeed) {
    OpenWork("landSprayer");
    UsePatch("FieldWaterPatch");
    cruise->SetSpeed(10);  // a patch every 3 s
    Steps(1);
    EXPECT_EQ(Patches("waterFields"), 1);
    EXPECT_TRUE(Shown("sprayLand"));
    engine->RunFor(2.9);
    EXPECT_EQ(Patches("waterFields"), 1);
    engine->RunFor(0.2);
    EXPECT_EQ(Patches("waterFields"), 2);
    // 3.1 s at 50 physics steps a second make 155 steps, plus the first one: 156 x 0.01 = 1.56.
    // The tolerance is worth five steps.
    EXPECT_NEAR(land->progress(), 0.01f * static_cast<float>(1 + 155), 0.05f);
}

TEST_F(FieldWorkTest, CultivatorPatchesLieAboutAFourteenCentimetresApart) {
    OpenWork("landCultivate");
    cruise->SetSpeed(3.6f);  // 1 m/s: one patch per 0.5 / 3.6 s, to the frame
    // Two seconds hold 14 full gaps of 0.139 s, so 15 patches at most, counting one at the start.
    // Gaps stretched to whole frames make it fewer.
    engine->RunFor(2);
    const int n = Patches("cultFields");
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 15);
}

TEST_F(FieldWorkTest, AnEffectStaysShownWhenStoppedAndGoesAtTheEnd) {
    OpenWork("landSeedDrill");
    cruise->SetSpeed(2.1f);
    Steps(1);
    EXPECT_TRUE(Shown("seedLand"));
    cruise->SetSpeed(0);
    Steps(50);
    EXPECT_TRUE(Shown("seedLand"));
    cruise->SetSpeed(2.1f);
    // More steps than the job needs, so this checks the end itself and not the step it falls on.
    Steps(4100);
    EXPECT_TRUE(LandChecker::goBackToGarage);
    EXPECT_FALSE(Shown("seedLand"));
}

// Progress comes from harvestCount, not from the steps ridden. The first step after it is set to
// 100 leaves the flag false, and the second raises it.
TEST_F(FieldWorkTest, HarvesterShowsTheHarvestCount) {
    OpenWork("harvester");
    cruise->SetSpeed(5);
    LandChecker::harvestCount = 42;
    Steps(2);
    EXPECT_EQ(ProgressText(), "42%");
    LandChecker::harvestCount = 100;
    Steps(1);
    EXPECT_FALSE(LandChecker::goBackToGarage);
    Steps(1);
    EXPECT_TRUE(LandChecker::goBackToGarage);
}

// Halves round up: 0.5 gives 01%, where printf's rounding to even would give 00%. 99.6 already
// reads 100%, so the text can look full before the job is.
TEST_F(FieldWorkTest, ProgressTextRoundsToTwoDigits) {
    for (auto [v, s] : {std::pair{0.4f, "00%"}, {7.3f, "07%"}, {99.6f, "100%"}, {0.5f, "01%"}, {42.49f, "42%"}})
        EXPECT_EQ(LandChecker::FormatProgress(v), s) << v;
}

// --- the horse-cart seed purchase --------------------------------------------------

class SeedTest : public FieldWorkTest {
protected:
    void OpenDialog(int cash) {
        KeyStore::SetInt("v_Cash", cash);
        OpenWork("landCart");
        Steps(1);
        EXPECT_TRUE(Frozen("Rig"));
        engine->RunFor(1.02);
        ASSERT_TRUE(Shown("HUD/BuyFuel"));
    }
};

// The seed costs 5000: 4999 is one coin short, 4999 + 500 = 5499 is enough, and 499 remains.
TEST_F(SeedTest, ShortOfCoinsAVideoPaysFiveHundredAndTheSecondBuySucceeds) {
    OpenDialog(4999);
    EXPECT_EQ(Comp<Text>("HUD/BuyFuel/coinsText")->text, " 4999");
    Press("HUD/BuyFuel/purSeedFtn");
    EXPECT_TRUE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 4999);
    AdsSimulator::SetVideoAdsReady(true);
    Press("HUD/BuyFuel/NoCashWatchVideo/WatchToPurSeed");
    // The cap of 600 frames turns a missing reward into a failed check instead of an endless loop.
    for (int i = 0; i < 600 && KeyStore::GetInt("v_Cash") == 4999; ++i) engine->RunFrame();
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 5499);
    EXPECT_TRUE(LogHas("你获得500金币"));
    EXPECT_FALSE(Shown("HUD/BuyFuel/NoCashWatchVideo"));
    EXPECT_TRUE(Shown("HUD/BuyFuel"));  // the video buys nothing
    Press("HUD/BuyFuel/purSeedFtn");
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 499);
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_TRUE(Shown("HUD/comeBackInstPanel"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/ShowCult"));
    EXPECT_TRUE(Frozen("Rig"));
}

TEST_F(SeedTest, DecliningFailsTheLevelASecondLater) {
    OpenDialog(100);
    Press("HUD/BuyFuel/noCash");
    EXPECT_TRUE(Shown("HUD/BuyFuel/noCashNew"));
    engine->RunFor(0.95);
    EXPECT_FALSE(Shown("HUD/FailPanel"));
    EXPECT_TRUE(RunUntil([&] { return Shown("HUD/FailPanel"); }, 0.1));
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_EQ(KeyStore::GetInt("v_Cash"), 100);
}

TEST_F(SeedTest, TheOlderPathPausesOnTheShopDialogWhoseBackButtonFails) {
    OpenDialog(100);
    // Paused by hand, so that the press can be seen to set the scale back to 1; at the paused
    // scale the 1.5 s of the text would hardly advance.
    Time::SetScale(kPaused);
    Press("HUD/BuyFuel/noCashDlg");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shown("HUD/noCashText"));
    engine->RunFor(1.45);
    EXPECT_TRUE(Shown("HUD/noCashText"));
    EXPECT_TRUE(RunUntil([&] { return Time::Scale() == kPaused; }, 0.1));
    EXPECT_FALSE(Shown("HUD/noCashText"));
    EXPECT_TRUE(Shown("HUD/inappPanel/backnew"));
    EXPECT_FALSE(Shown("HUD/inappPanel/backOld"));
    Press("HUD/inappPanel/backnew");
    EXPECT_FALSE(Shown("HUD/inappPanel"));
    EXPECT_FALSE(Shown("HUD/BuyFuel"));
    EXPECT_TRUE(Shown("HUD/FailPanel"));
}

// --- scene start and patch replacement ---------------------------------------------

TEST_F(FieldWorkTest, CornHarvesterShowsTheProgressFromTheStart) {
    // Stored before the scene opens, because what the HUD shows from the start depends on it.
    KeyStore::SetText("Crop", "Corn");
    OpenWork("Untagged", "FieldHarvesterWork");
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/ShowCult"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/ProgressImg"));
    KeyStore::SetText("Crop", "Wheat");
    OpenWork("Untagged", "FieldHarvesterWork");
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/ProgressImg"));
}

// Three patches of the scene's own template and two of water are laid, so each removal can be seen
// to take its own tag and leave the other: 0 and 2 after ChangeTexture.
TEST_F(FieldWorkTest, WholeFieldObjectsReplaceThePatches) {
    OpenWork("Untagged");
    for (int i = 0; i < 3; ++i) instCFields::instance->intsCFieldsFTn();
    UsePatch("FieldWaterPatch");
    for (int i = 0; i < 2; ++i) instCFields::instance->intsCFieldsFTn();
    EXPECT_EQ(Patches("cultFields"), 3);
    // Laid where the spawner stands, with no parent.
    EXPECT_EQ(SceneObject::FindWithTag("cultFields")->parent(), nullptr);
    Find("CultTextChange")->CallHere("ChangeTexture");
    engine->RunFrame();
    EXPECT_TRUE(Shown("wholeCultLand"));
    EXPECT_EQ(Patches("cultFields"), 0);
    EXPECT_EQ(Patches("waterFields"), 2);
    // Clears the water patches without showing the whole-field object; that takes ChangeWaterTex.
    Find("waterSprayTexChange")->CallHere("removeSprayTex");
    engine->RunFrame();
    EXPECT_EQ(Patches("waterFields"), 0);
    EXPECT_FALSE(Shown("wholeWaterTex"));
    Find("waterSprayTexChange")->CallHere("ChangeWaterTex");
    EXPECT_TRUE(Shown("wholeWaterTex"));
}

TEST_F(FieldWorkTest, TankWaterFallStopsTwoSecondsAfterAsked) {
    OpenWork("Untagged");
    Find("waterEffect")->CallHere("tankWaterDeactive");
    engine->RunFor(1.9);
    EXPECT_TRUE(Shown("waterFall"));
    engine->RunFor(0.15);
    EXPECT_FALSE(Shown("waterFall"));
}

}  // namespace
}  // namespace furrow::leveltest
