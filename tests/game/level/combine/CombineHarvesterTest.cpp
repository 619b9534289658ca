/*
 * Loads a fixture field, drives a combine over its crop patches with the engine's own frames and
 * physics steps, and checks what the header and the cut patches leave behind. Control runs from a
 * button press to the header's target angle, from the eased angle to H_headMove::isharvestDown,
 * and from that flag to whether a patch met by the cutter is counted in LandChecker::harvestCount
 * and hidden. Both values are static and outlive a scene load, so SetUp and TearDown reset them. A
 * test opens the scene first, lowers the header next and only then drives, as a patch met with the
 * header up stays.
 */
#include <string>
#include <string_view>

#include "game/level/FieldFixture.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/combine/H_headMove.hpp"
#include "game/level/field/LandChecker.hpp"
#include "game/level/combine/destroyChecker.hpp"

namespace furrow::leveltest {
namespace {

constexpr float kCruiseKmh = 18;  // 5 m/s: a patch every 0.8 s

// The combine at rest with its header up in front of five crop patches under one holder and
// a stray patch beyond them, all inside one field.
class CombineTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        LandChecker::harvestCount = 0;
        H_headMove::isharvestDown = false;
    }
    void TearDown() override {
        FieldTest::TearDown();
        // Reset after the base teardown, so whatever the closing scene does to these statics
        // cannot reach the next test.
        LandChecker::harvestCount = 0;
        H_headMove::isharvestDown = false;
    }
    // The crop holder keeps itself only under the two harvester-level scene names, which the
    // game's own scenes hold; the fixture is loaded under one of them.
    void OpenAs(std::string_view sceneName, const std::string& fixture = "CombineHarvest") {
        Open(fixture);
        // Renamed before the first frame runs, because under the fixture's own name the holder
        // would already be gone when the frame ends.
        engine->activeScene()->name = std::string(sceneName);
        engine->RunFrame();
        // Fetched anew at each opening: several tests reopen the scene, and pointers from the
        // previous load must not be used again.
        cruise = Comp<Cruise>("Combine");
        header = Comp<H_headMove>("Combine/header");
    }
    void OpenHarvest() { OpenAs(SavedState::Scene::level8Harvester); }
    // The level offers the lower button before the header is needed; pressed, then eased down.
    void LowerHeader() {
        Find("harvestDownBtn")->SetActive(true);
        Press("harvestDownBtn");
        ASSERT_TRUE(RunUntil([] { return H_headMove::isharvestDown; }, 2));
    }
    // Read back from the rotation, so an angle below zero comes out near 360: a target of -10
    // reads as 350.
    float HeaderY() const { return Find("Combine/header")->transform()->localEulerAngles().y; }
    float CombineZ() const { return Find("Combine")->transform()->position().z; }
    // Drives at kmh (negative: backwards) until the combine passes z.
    void DriveTo(float z, float kmh = kCruiseKmh) {
        // The sign of kmh picks both the direction and the comparison that ends the drive. Patches
        // lie 4 m apart (5 m/s for 0.8 s), so going on from 9.2 to 13.2 takes the cutter over
        // exactly one more.
        cruise->SetSpeed(kmh);
        ASSERT_TRUE(RunUntil([&] { return kmh > 0 ? CombineZ() > z : CombineZ() < z; }, 20)) << z;
        cruise->SetSpeed(0);
        Steps(1);
    }
    // Looks at the patch's own switch, not at its parents, so a patch under a hidden holder still
    // counts as left.
    bool PatchLeft(const std::string& path) const { return Find(path)->activeSelf(); }
    std::string ProgressText() const { return Comp<Text>("HUD/ShowCult")->text; }

    Cruise* cruise = nullptr;
    H_headMove* header = nullptr;
};

TEST_F(CombineTest, HeaderButtonsEndHiddenAtStartAndALaterEnablingOffersTheLowerOne) {
    OpenHarvest();
    EXPECT_EQ(H_headMove::instance.get(), header);
    EXPECT_FALSE(Find("harvestDownBtn")->activeSelf());
    EXPECT_FALSE(Find("harvestUpBtn")->activeSelf());
    // Off and on repeats the enabling without the one-time start, so this time the lower button
    // stays shown.
    Find("Combine/header")->SetActive(false);
    Find("Combine/header")->SetActive(true);
    EXPECT_TRUE(Find("harvestDownBtn")->activeSelf());
    EXPECT_FALSE(Find("harvestUpBtn")->activeSelf());
}

TEST_F(CombineTest, TheButtonsSetTheTargetAngleAndSwapPlaces) {
    OpenHarvest();
    Find("harvestDownBtn")->SetActive(true);
    Press("harvestDownBtn");
    EXPECT_EQ(header->rotationAngle, 40);
    EXPECT_FALSE(Find("harvestDownBtn")->activeSelf());
    EXPECT_TRUE(Find("harvestUpBtn")->activeSelf());
    engine->RunFor(4);
    EXPECT_NEAR(HeaderY(), 40, 0.1f);
    Press("harvestUpBtn");
    EXPECT_EQ(header->rotationAngle, 0);
    EXPECT_TRUE(Find("harvestDownBtn")->activeSelf());
    EXPECT_FALSE(Find("harvestUpBtn")->activeSelf());
    engine->RunFor(4);
    // Compared as an angle difference, since a header easing back to 0 may read just under 360:
    // 359.95 is only 0.05 away.
    EXPECT_NEAR(math::DeltaAngle(0, HeaderY()), 0, 0.1f);
}

TEST_F(CombineTest, TheHeaderTurnsAboutYAndKeepsTheTiltItHadWhenEnabled) {
    OpenHarvest();
    SceneObject* head = Find("Combine/header");
    // The tilt is picked up on enabling, so the header is off while its x and z are changed.
    head->SetActive(false);
    head->transform()->SetLocalEulerAngles({5, 0, 3});
    head->SetActive(true);
    header->rotationAngle = 40;
    // Each frame closes a thirtieth of the gap. Four seconds would leave about 0.012 of the 40
    // degrees, too much for the 0.01 tolerance below; six leave about 0.0002.
    engine->RunFor(6);
    const Vector3 e = head->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 5, 0.01f);
    EXPECT_NEAR(e.y, 40, 0.01f);
    EXPECT_NEAR(e.z, 3, 0.01f);
    EXPECT_TRUE(H_headMove::isharvestDown);
}

TEST_F(CombineTest, TheHeaderCountsAsDownStrictlyBetween13And349DegreesReadBack) {
    struct Row {
        float target;  // degrees; below 0 reads back near 360
        bool down;
    };
    // -10 reads back as 350, above 349, and counts as up; -12 reads as 348 and counts as down. The
    // rows also mix up and down, so a flag left by the row before would show.
    for (Row row : {Row{0, false}, Row{12, false}, Row{14, true}, Row{40, true}, Row{180, true}, Row{-10, false},
                    Row{-12, true}}) {
        OpenHarvest();
        header->rotationAngle = row.target;
        engine->RunFor(6);
        EXPECT_EQ(H_headMove::isharvestDown, row.down) << row.target << " reads " << HeaderY();
    }
}

TEST_F(CombineTest, LoweringSetsTheFlagOnlyOnceTheEasedAnglePasses13) {
    OpenHarvest();
    Find("harvestDownBtn")->SetActive(true);
    Press("harvestDownBtn");
    // At 60 frames a second the angle is about 12.45 after 11 frames and 13.37 after 12, so the
    // twelfth is the first to count as down.
    int upFrames = 0;
    for (int i = 0; i < 60; ++i) {
        engine->RunFrame();
        const float y = HeaderY();
        ASSERT_EQ(H_headMove::isharvestDown, y > 13) << "frame " << i << " at " << y;
        if (!H_headMove::isharvestDown) ++upFrames;
    }
    // A share of twice the frame time per frame: 12 frames from 0 to past 13 of 40.
    EXPECT_EQ(upFrames, 11);
    EXPECT_TRUE(H_headMove::isharvestDown);
}

TEST_F(CombineTest, RaisingClearsTheFlagAtOnceThenTheAngleDecidesAgain) {
    OpenHarvest();
    LowerHeader();
    engine->RunFor(3);
    Press("harvestUpBtn");
    EXPECT_FALSE(H_headMove::isharvestDown);
    // The header is still low on the next frame, and reads as down until it rises past 13.
    engine->RunFrame();
    EXPECT_TRUE(H_headMove::isharvestDown);
    ASSERT_TRUE(RunUntil([] { return !H_headMove::isharvestDown; }, 2));
    EXPECT_LE(HeaderY(), 13);
}

TEST_F(CombineTest, TheReelSpinsAt500DegreesASecondOnlyWhileTheHeaderIsDown) {
    OpenHarvest();
    Transform* reel = Find("Combine/header/reel")->transform();
    const Quaternion still = reel->localRotation;
    engine->RunFor(1);
    EXPECT_EQ(reel->localRotation.eulerAngles().y, still.eulerAngles().y);
    LowerHeader();
    // The wait in LowerHeader ends as soon as the flag is set; this frame makes sure the reel is
    // already turning when the measurement begins.
    engine->RunFrame();
    const float before = reel->localRotation.eulerAngles().y;
    engine->RunFrames(3);
    // Three frames at 500 degrees a second make 25 degrees; the angle difference stays right when
    // the reel passes 360 in between.
    EXPECT_NEAR(math::DeltaAngle(before, reel->localRotation.eulerAngles().y), 3 * 500.0f / 60.0f, 0.01f);
    Press("harvestUpBtn");
    // The press clears the flag for a moment, and a wait begun now could end on that. After one
    // frame the still-low angle has set it again, so the wait below sees the real rise.
    engine->RunFrame();
    ASSERT_TRUE(RunUntil([] { return !H_headMove::isharvestDown; }, 2));
    engine->RunFrame();
    const float raised = reel->localRotation.eulerAngles().y;
    engine->RunFor(1);
    EXPECT_EQ(reel->localRotation.eulerAngles().y, raised);
}

TEST_F(CombineTest, APatchMetWithTheHeaderUpStaysAndCountsOnALaterPass) {
    OpenHarvest();
    DriveTo(9.2f);  // the cutter is past the first patch, short of the second
    EXPECT_EQ(LandChecker::harvestCount, 0);
    EXPECT_TRUE(PatchLeft("Crop/Patch1"));
    // Backs the cutter clear of the first patch, so that the next pass is a new contact, now with
    // the header down.
    DriveTo(5, -kCruiseKmh);
    LowerHeader();
    DriveTo(9.2f);
    EXPECT_EQ(LandChecker::harvestCount, 1);
    EXPECT_FALSE(PatchLeft("Crop/Patch1"));
    EXPECT_TRUE(PatchLeft("Crop/Patch2"));
}

TEST_F(CombineTest, OnlyTheCuttingColliderCounts) {
    struct Row {
        const char* tag;
        float counted;
    };
    // The second row differs from the first only in its capital letter, so the tag must match in
    // case as well.
    for (Row row : {Row{"harvester", 1}, Row{"Harvester", 0}, Row{"Player", 0}, Row{"landCultivate", 0}}) {
        OpenHarvest();
        Find("Combine/Cutter")->tag = row.tag;
        LowerHeader();
        DriveTo(9.2f);  // the cutter and then the body over the first patch
        EXPECT_EQ(LandChecker::harvestCount, row.counted) << row.tag;
        EXPECT_EQ(PatchLeft("Crop/Patch1"), row.counted == 0) << row.tag;
        // Reopening the scene keeps the count, so each row has to start again from 0.
        LandChecker::harvestCount = 0;
    }
}

TEST_F(CombineTest, EveryPatchCountsOnceAndTheFieldShowsTheCount) {
    OpenHarvest();
    LowerHeader();
    DriveTo(29);
    EXPECT_EQ(LandChecker::harvestCount, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(PatchLeft("Crop/Patch" + std::to_string(i))) << i;
    EXPECT_TRUE(Find("Crop")->activeSelf());
    // The count itself is shown as the percentage, padded to two digits: 100 patches make the
    // whole job.
    EXPECT_EQ(ProgressText(), "05%");
    // Back over the field: nothing left to count there.
    DriveTo(5, -kCruiseKmh);
    EXPECT_EQ(LandChecker::harvestCount, 5);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(CombineTest, TheHundredthPatchHidesTheHolderAndLaterContactsAreIgnored) {
    OpenHarvest();
    Find("LandTrig")->SetActive(false);  // the field's end of the job would stop the combine here
    // Two short of the full 100: the first patch makes 99 and leaves the holder shown, the second
    // makes 100 and hides it.
    LandChecker::harvestCount = 98;
    LowerHeader();
    DriveTo(9.2f);
    EXPECT_EQ(LandChecker::harvestCount, 99);
    EXPECT_TRUE(Find("Crop")->activeSelf());
    DriveTo(13.2f);
    EXPECT_EQ(LandChecker::harvestCount, 100);
    EXPECT_FALSE(Find("Crop")->activeSelf());
    EXPECT_FALSE(PatchLeft("Crop/Patch2"));
    EXPECT_TRUE(PatchLeft("Crop/Patch3"));  // hidden with the holder, never counted
    // Goes on over the remaining places and the stray patch, which is outside the holder and still
    // active, yet is not counted past 100.
    DriveTo(40);
    EXPECT_EQ(LandChecker::harvestCount, 100);
    EXPECT_TRUE(PatchLeft("StrayPatch"));
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(CombineTest, AHundredthPatchWithNoHolderAboveIsCountedWithoutError) {
    OpenHarvest();
    Find("LandTrig")->SetActive(false);
    // Takes the five held patches out of the way, so the stray one, with no holder to hide, is the
    // hundredth.
    Find("Crop")->SetActive(false);
    LandChecker::harvestCount = 99;
    LowerHeader();
    DriveTo(40);
    EXPECT_EQ(LandChecker::harvestCount, 100);
    EXPECT_FALSE(PatchLeft("StrayPatch"));
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(CombineTest, RestartingKeepsTheCountAndTheFieldShowsItAtItsFirstCountingStep) {
    OpenHarvest();
    LandChecker::harvestCount = 38;
    LowerHeader();
    // Two patches on top of 38 give the 40 that must survive the reopening.
    DriveTo(13.2f);
    ASSERT_EQ(LandChecker::harvestCount, 40);
    OpenHarvest();
    EXPECT_EQ(LandChecker::harvestCount, 40);
    EXPECT_FALSE(H_headMove::isharvestDown);
    EXPECT_TRUE(PatchLeft("Crop/Patch1"));
    cruise->SetSpeed(kCruiseKmh);
    // The reopened scene starts with 00% on display although the count is 40; the text changes
    // only once the field does its first counting.
    ASSERT_TRUE(RunUntil([&] { return ProgressText() != "00%"; }, 2));
    EXPECT_EQ(ProgressText(), "40%");
    // At 6.5 m the cutter has not reached a patch, so the 40% can only come from the kept count.
    EXPECT_LT(CombineZ(), 9.5f - 3);  // the header is still up and short of the first patch
    EXPECT_EQ(LandChecker::harvestCount, 40);
}

TEST_F(CombineTest, TheCropHolderStaysOnlyInTheTwoHarvesterLevelScenes) {
    struct Row {
        std::string_view scene;
        bool stays;
    };
    // The near misses differ in case, by one character at the end or by one in front, so the whole
    // name has to match exactly.
    for (Row row : {Row{SavedState::Scene::level8Harvester, true}, Row{SavedState::Scene::level8LoadWheat, true},
                    Row{"CombineHarvest", false}, Row{"12level8harvester", false}, Row{"12Level8Harvester2", false},
                    Row{"X13Level8LoadWheat", false}}) {
        OpenAs(row.scene);  // one frame run
        EXPECT_EQ(Find("Crop") != nullptr, row.stays) << row.scene;
        EXPECT_EQ(Find("Crop/Patch1") != nullptr, row.stays) << row.scene;
        EXPECT_EQ(destroyChecker::instance.get() != nullptr, row.stays) << row.scene;
    }
}

TEST_F(CombineTest, ALaterHolderRemovesItselfWhileTheFirstExists) {
    OpenAs(SavedState::Scene::level8Harvester, "CombineHolders");
    ASSERT_NE(Find("Crop"), nullptr);
    EXPECT_EQ(Find("Crop2"), nullptr);
    EXPECT_EQ(destroyChecker::instance.get(), Comp<destroyChecker>("Crop"));
    // Removed at once rather than at the end of a frame, so no holder exists when Crop3 is
    // switched on and it can take the place.
    Object::DestroyImmediate(Find("Crop"));
    Find("Crop3")->SetActive(true);
    engine->RunFrame();
    ASSERT_NE(Find("Crop3"), nullptr);
    EXPECT_EQ(destroyChecker::instance.get(), Comp<destroyChecker>("Crop3"));
}

}  // namespace
}  // namespace furrow::leveltest
