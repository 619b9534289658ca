/*
 * Puts vehicles on attach points and into the detach zone and checks what follows: which vehicle,
 * driver, camera and HUD parts are shown, which body is frozen and which joint is released.
 * OpenAttach brings a scene to the point where the plain tractor is active. From there a test
 * either touches an attach point and waits out the swap, or calls Swap to get an attached variant
 * at once. The controller, the active vehicle, the detach checker and the lowered flag are
 * statics, read through their classes and not through the scene.
 */
#include "game/level/FieldFixture.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "game/level/attach/CultvtrMove.hpp"
#include "game/level/vehicles/GameController.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/attach/backBodyDetach.hpp"
#include "game/level/attach/detachChecker.hpp"
#include "kit/vehicle/FollowCamera.hpp"

namespace furrow::leveltest {
namespace {

constexpr float kPaused = 0.000001f;

class AttachTest : public FieldTest {
protected:
    void OpenAttach(const std::string& scene = "FieldAttach") {
        // Stored before the load so that the volume starts at 1 and its drop to 0 during a swap
        // can be seen.
        KeyStore::SetText("Sounds", "SoundOn");
        Open(scene);
        engine->RunFor(0.2);  // past the vehicle HUD's own hide
        // Called after that hide, so that the vehicle HUD stays up for the tests.
        GameController::instance->activeTractorOnly();
        engine->RunFrame();
        ASSERT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("Tractor"));
    }
    // Sets the position outright instead of driving there. Contacts are found by the physics, so a
    // step has to run before a check can see the effect.
    void Touch(const std::string& vehicle, Vector3 at) {
        Find(vehicle)->transform()->SetPosition(at);
        Steps(1);
    }
    // Shows a variant as its attach swap does and lets it start.
    void Swap(void (GameController::*show)()) {
        // Hides first and shows second; the other way round, the hide could take the new variant's
        // UI with it.
        GameController::instance->deActiveUiAndTractor();
        (GameController::instance.get()->*show)();
        engine->RunFrame();
    }
    // This point lies inside the detach zone.
    void Enter(const std::string& vehicle) { Touch(vehicle, {100, 3, 1}); }
};

TEST_F(AttachTest, SprayerAttachFreezesAtOnceSwapsAtThreeSecondsAndShowsThePanelAtFour) {
    OpenAttach();
    // The sprayer's attach point. The cultivator's is at x = 20, the cart's at x = 40, and the
    // case with the Player tag at x = 60.
    Touch("Tractor", {0, 3, 20});
    EXPECT_TRUE(Frozen("Tractor"));
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Shown("vehicleHud"));
    // Each delay is checked from both sides: 2.9 s and 3.05 s for the swap, then 3.85 s and 4.05 s
    // for the panel.
    engine->RunFor(2.9);
    EXPECT_TRUE(Shown("Tractor"));
    EXPECT_FALSE(Shown("tractorSprayer"));
    engine->RunFor(0.15);
    EXPECT_FALSE(Shown("attachSprayer"));  // the touched collider's root
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_FALSE(Shown("TractorDriver"));
    EXPECT_FALSE(Shown("TractorCam"));
    for (const char* s : {"tractorSprayer", "TracSprayDriver", "tractorSprayerCam", "vehicleHud"}) EXPECT_TRUE(Shown(s)) << s;
    EXPECT_EQ(Audio::MasterVolume(), 1);
    // The shared instance has to move on to the new vehicle, or code that goes through it would
    // still reach the hidden tractor.
    EXPECT_EQ(VehicleAdditions::instance.get(), Comp<VehicleController>("tractorSprayer"));
    engine->RunFor(0.8);
    EXPECT_FALSE(Shown("HUD/gotoLandInst"));
    EXPECT_FALSE(Frozen("tractorSprayer"));
    engine->RunFor(0.2);
    EXPECT_TRUE(Shown("HUD/gotoLandInst"));
    // The new tractor was free between the swap and the panel. It is held again while the panel is
    // up, until the button lets it go.
    EXPECT_TRUE(Frozen("tractorSprayer"));
    const int clicks = Clicks();
    Press("HUD/gotoLandInst/gotitGotoLandBtnftn");
    EXPECT_FALSE(Frozen("tractorSprayer"));
    EXPECT_FALSE(Shown("HUD/gotoLandInst"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(AttachTest, TheGamePauseHoldsTheSwap) {
    OpenAttach();
    Touch("Tractor", {0, 3, 20});
    engine->RunFor(1);
    Time::SetScale(kPaused);
    // At 60 frames per second this is five seconds of frames, more than the swap needs, yet next
    // to no game time. Game time reaches about 2.9 s at the first check below and 3.05 s at the
    // second.
    engine->RunFrames(300);
    Time::SetScale(1);
    engine->RunFor(1.9);
    EXPECT_TRUE(Shown("Tractor"));
    engine->RunFor(0.15);
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_TRUE(Shown("tractorSprayer"));
}

TEST_F(AttachTest, AColliderTaggedPlayerAtAnAttachPointDoesNothing) {
    OpenAttach();
    Touch("Tractor", {60, 3, 20});
    EXPECT_FALSE(Frozen("Tractor"));
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(Shown("vehicleHud"));
    // Runs past the three seconds, so a tractor that still shows means no swap was scheduled, not
    // that one is still to come.
    engine->RunFor(3.2);
    EXPECT_TRUE(Shown("Tractor"));
}

TEST_F(AttachTest, CultivatorAttachSwapsToTheCultivatorTractor) {
    OpenAttach();
    Touch("Tractor", {20, 3, 20});
    engine->RunFor(3.05);
    EXPECT_FALSE(Shown("attachCultivator"));
    EXPECT_TRUE(Shown("tractorCultivator"));
    EXPECT_TRUE(Shown("tractorCultivatorCam"));
    // The touched attach point picks the variant, so the sprayer tractor must stay hidden.
    EXPECT_FALSE(Shown("tractorSprayer"));
}

TEST_F(AttachTest, CartAttachHidesTheCartColliderAtOnceAndKeepsThePlainVehicle) {
    OpenAttach();
    Touch("Tractor", {40, 3, 20});
    EXPECT_FALSE(Shown("attachCol"));
    EXPECT_FALSE(Shown("vehicleHud"));
    engine->RunFor(3.05);
    EXPECT_FALSE(Shown("attachCart"));
    EXPECT_TRUE(Shown("horseCart"));
    EXPECT_TRUE(Shown("farmerOnCart"));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_FALSE(Shown("horseDriver"));
    EXPECT_TRUE(Shown("horseCam"));
    // No tractor swap: the plain vehicle, its driver and camera stay.
    EXPECT_TRUE(Shown("Tractor"));
    EXPECT_TRUE(Shown("TractorDriver"));
    EXPECT_TRUE(Shown("TractorCam"));
}

// --- cultivator raise and lower ----------------------------------------------------

TEST_F(AttachTest, CultivatorEasesDownAndCountsAsLoweredBelowTwoDegrees) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);
    EXPECT_TRUE(Shown("vehicleHud/cultvatorDownBtn"));
    engine->RunFrames(10);
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
    Press("vehicleHud/cultvatorDownBtn");
    EXPECT_TRUE(Shown("vehicleHud/cultvatorUpBtn"));
    EXPECT_FALSE(Shown("vehicleHud/cultvatorDownBtn"));
    // From 20 degrees a thirtieth of the rest per frame at 60 frames per second: 68 frames.
    engine->RunFrames(66);
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
    // After the first 66 frames the angle is about 20 * (29/30)^66 = 2.13 degrees, still too high;
    // these three bring it to about 1.93.
    engine->RunFrames(3);
    EXPECT_TRUE(CultvtrMove::isCultvtDown);
    EXPECT_LT(Find("tractorCultivator/cultivator_D")->transform()->localEulerAngles().z, 2);
    Press("vehicleHud/cultvatorUpBtn");
    // The angle is still under 2 degrees at this moment, so the button itself has to clear the
    // flag.
    EXPECT_FALSE(CultvtrMove::isCultvtDown);  // at once
    EXPECT_TRUE(Shown("vehicleHud/cultvatorDownBtn"));
    // Long enough for the model to rise again, and the flag must not come back on the way.
    engine->RunFrames(300);
    EXPECT_FALSE(CultvtrMove::isCultvtDown);
}

TEST_F(AttachTest, ALoweredAngleBelowZeroReadsBackNearThreeSixtyAndNeverCounts) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);
    // Takes -5 as the angle to ease to. Euler angles read back between 0 and 360, so the model
    // settles near 355, which is not below two.
    Comp<CultvtrMove>("tractorCultivator/cultivator_D")->moveCultvtr(-5);
    bool everDown = false;
    for (int i = 0; i < 600; ++i) {
        engine->RunFrame();
        // The early frames are left out because the flag may be set for a moment on the way down.
        // Easing from 20 to -5, the angle passes 2 after about 38 frames and 0 after about 48,
        // well before frame 150.
        everDown = everDown || (i > 150 && CultvtrMove::isCultvtDown);
    }
    EXPECT_FALSE(everDown);
    EXPECT_GT(Find("tractorCultivator/cultivator_D")->transform()->localEulerAngles().z, 354);
}

TEST_F(AttachTest, BothButtonsHideWhileTheFinishTriggerIsShown) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);
    // Shown by hand here; after a detach, the button on the garage panel does this.
    Find("levelCompTrig")->SetActive(true);
    engine->RunFrame();
    EXPECT_FALSE(Shown("vehicleHud/cultvatorDownBtn"));
    EXPECT_FALSE(Shown("vehicleHud/cultvatorUpBtn"));
}

// --- detach zone ---------------------------------------------------------------------

TEST_F(AttachTest, CultivatorInTheZoneOffersTheButtonWithoutDetachingAndIsHeldASecondLater) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);
    Enter("tractorCultivator");
    EXPECT_TRUE(Shown("HUD/handPointPressDown"));
    EXPECT_TRUE(Shown("HUD/detachBtn"));
    // The cultivator gets the button but leaves this flag false, whereas the sprayer sets it on
    // entering the zone.
    EXPECT_FALSE(detachChecker::instance->isDetaching);
    Touch("tractorCultivator", {0, 3, -60});  // out again within the second
    EXPECT_FALSE(Shown("HUD/handPointPressDown"));
    EXPECT_FALSE(Frozen("tractorCultivator"));
    // Leaving the zone hides the pointer but does not cancel the hold set up on entry, so the
    // tractor is frozen outside the zone.
    engine->RunFor(1);
    EXPECT_TRUE(Frozen("tractorCultivator"));
}

TEST_F(AttachTest, DetachingTheCultivatorLeavesItsModelInTheWorld) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);
    Enter("tractorCultivator");
    // Waits out the one-second hold, so that the tractor stands still when the model's position is
    // noted.
    engine->RunFor(1.05);
    // Fetched before the detach, because the path changes with it: afterwards the model is a root
    // object named cultivator_D.
    Transform* model = Find("tractorCultivator/cultivator_D")->transform();
    const Vector3 at = model->position();
    const int clicks = Clicks();
    Press("HUD/detachBtn/detachingBtnFtn");
    EXPECT_EQ(model->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(model->position(), at), 1e-4f);
    const Vector3 e = model->eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.y, 40, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
    EXPECT_FALSE(model->GetComponent<CultvtrMove>()->enabled());
    EXPECT_FALSE(Shown("HUD/detachBtn"));
    EXPECT_TRUE(Shown("HUD/intstPanelGoGarage"));
    EXPECT_EQ(Clicks(), clicks + 1);
    // Asks for a new angle, but the component is disabled, so no frame may apply it and the 40
    // degrees must hold.
    Comp<CultvtrMove>("cultivator_D")->moveCultvtr(0);
    engine->RunFrames(30);
    EXPECT_NEAR(model->eulerAngles().y, 40, 1e-3f);  // no longer follows the buttons
    Press("HUD/intstPanelGoGarage/gotItGarageBtnFtn");
    EXPECT_TRUE(Shown("levelCompTrig"));
    EXPECT_FALSE(Frozen("tractorCultivator"));
}

TEST_F(AttachTest, SprayerDetachReleasesItsJointAndOpensTheFinishOnlyAfterThePanel) {
    for (const char* scene : {"FieldAttach", "FieldAttachwater"}) {
        OpenAttach(scene);
        Swap(&GameController::activeTractorSprayer);
        // Puts the tank three units behind the spot that Enter uses, so tractor and tank are still
        // close together in the zone.
        Find("sprayerTank")->transform()->SetPosition({100, 3, -2});
        Enter("tractorSprayer");
        EXPECT_TRUE(detachChecker::instance->isDetaching) << scene;
        EXPECT_TRUE(Shown("HUD/detachBtn")) << scene;
        engine->RunFor(1.05);
        EXPECT_TRUE(Frozen("tractorSprayer")) << scene;
        Press("HUD/detachBtn/detachingBtnOtherAll");
        const bool water = std::string(scene).find("water") != std::string::npos;
        // The scene decides which joint lets go. The plain one releases the configurable joint and
        // keeps the fixed one; the water one does the reverse.
        EXPECT_EQ(Comp<ConfigurableJoint>("tractorSprayer")->connectedBody.get() == nullptr, !water) << scene;
        EXPECT_EQ(Comp<FixedJoint>("tractorSprayer")->connectedBody.get() == nullptr, water) << scene;
        for (const char* part : {"backStick", "backWheel1", "backWheel2"}) EXPECT_FALSE(Shown(part)) << part;
        EXPECT_TRUE(Shown("HUD/intstPanelGoGarage")) << scene;
        EXPECT_FALSE(Shown("levelCompTrig")) << scene;
        Press("HUD/intstPanelGoGarage/gotItGarageBtnFtn");
        EXPECT_TRUE(Shown("levelCompTrig")) << scene;
        EXPECT_FALSE(Frozen("tractorSprayer")) << scene;
    }
}

TEST_F(AttachTest, DetachingTheCartSwapsTheModelsWithoutAClick) {
    OpenAttach();
    Swap(&GameController::activeTractorCultivator);  // its model stands for the attached cart here
    // No zone is entered here, so the button is shown by hand.
    Find("HUD/detachBtn")->SetActive(true);
    const int clicks = Clicks();
    Press("HUD/detachBtn/detachingCartFtn");
    EXPECT_FALSE(Shown("tractorCultivator/cultivator_D"));
    for (const char* s : {"farmer", "cart", "HUD/intstPanelGoGarage"}) EXPECT_TRUE(Shown(s)) << s;
    EXPECT_FALSE(Shown("cartRider"));
    EXPECT_FALSE(Shown("HUD/detachBtn"));
    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(AttachTest, LoweringInTheZoneBringsTheDetachButtonBack) {
    OpenAttach();
    Swap(&GameController::activeTractorSprayer);
    Find("sprayerTank")->transform()->SetPosition({100, 3, -2});
    Enter("tractorSprayer");
    Press("HUD/detachBtn/detachingBtnOtherAll");
    EXPECT_FALSE(Shown("HUD/detachBtn"));
    // Changes the vehicle without leaving the zone the sprayer entered, so lowering the cultivator
    // there has to offer the button again.
    GameController::instance->activeTractorCultivator();
    engine->RunFrame();
    Press("vehicleHud/cultvatorDownBtn");
    EXPECT_TRUE(Shown("HUD/detachBtn"));
}

TEST_F(AttachTest, HudDetachButtonReleasesTheJointAndPullsTheCameraBack) {
    OpenAttach();
    Swap(&GameController::activeTractorSprayer);
    const int clicks = Clicks();
    // Unlike the zone's button, this one works with no zone entered.
    Press("HUD/GamePlayGUI/detachBtnFtn");
    EXPECT_EQ(Comp<ConfigurableJoint>("tractorSprayer")->connectedBody.get(), nullptr);
    auto* cam = Comp<FollowCamera>("tractorSprayerCam");
    EXPECT_EQ(cam->distance, 7);
    EXPECT_EQ(cam->height, 4);
    EXPECT_EQ(Clicks(), clicks + 1);
    // The connected body is cleared at once, but whether the joint still holds is checked after
    // the physics has stepped.
    Steps(2);
    EXPECT_FALSE(Comp<ConfigurableJoint>("tractorSprayer")->isJoined());
    // Releasing an empty joint again changes nothing.
    backBodyDetach::instance->detachBody();
    EXPECT_EQ(Comp<ConfigurableJoint>("tractorSprayer")->connectedBody.get(), nullptr);
}

}  // namespace
}  // namespace furrow::leveltest
