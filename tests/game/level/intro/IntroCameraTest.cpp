/*
 * Plays the level intros on the engine's clock and checks their schedule: when the fades run, when
 * the camera stops drifting and when the vehicle takes over from the farmer. OpenIntro saves the
 * crop, opens the scene and runs one frame; RunTo then advances to an absolute scene time and
 * records the fade changes on the way, so a test can compare the whole sequence at its end. Many
 * checkpoints sit 0.05 s before or after an event to leave room for the frame step. The last two
 * tests follow the corn camera through its views, its tour and its motion instead.
 */
#include <cmath>

#include "game/level/LevelFixture.hpp"
#include "game/level/dressing/CropManager.hpp"
#include "game/level/intro/cameraSetterCorn.hpp"
#include "game/level/intro/camFly.hpp"
#include "game/level/feedback/fadeInOut.hpp"
#include "kit/vehicle/SmoothFollow.hpp"
#include "kit/waypoint/WaypointMover.hpp"

namespace furrow::leveltest {
namespace {

class IntroTest : public LevelTest {
protected:
    void OpenIntro(const std::string& scene, const std::string& crop = "Wheat") {
        KeyStore::SetText("Crop", crop);
        // Dropped before the scene opens, so a crop manager from an earlier scene cannot be taken
        // for this one's.
        CropManager::instance.reset();
        Open(scene);
        // A test that opens a scene twice gets only the second run in its record.
        fades.clear();
        engine->RunFrame();
    }
    // Runs to the given scene time, noting each change of fade direction with its time.
    void RunTo(double t) {
        // The time is absolute, so a time already reached runs no frame. The 1e-9 keeps rounding
        // in the summed frame steps from adding one frame too many.
        while (engine->now() < t - 1e-9) {
            engine->RunFrame();
            fadeInOut* f = fadeInOut::instance.get();
            const char* now = f->fadingIn() ? "in" : (f->fadingOut() ? "out" : "");
            // The first entry waits for a real fade, so the idle state before it is left out.
            // Later a return to idle would be recorded as an empty kind, so a plain "out", "in"
            // list also says that the direction holds until the next fade.
            if (fades.empty() ? *now != 0 : fades.back().second != now) fades.emplace_back(engine->now(), now);
        }
    }
    std::vector<double> FadeTimes() const {
        std::vector<double> t;
        // A change is noted at the end of its frame, a little late: 5.0167 is rounded to 5, which
        // allows exact comparison with whole seconds.
        for (const auto& f : fades) t.push_back(std::round(f.first * 10) / 10);
        return t;
    }
    std::vector<std::string> FadeKinds() const {
        std::vector<std::string> k;
        for (const auto& f : fades) k.push_back(f.second);
        return k;
    }
    float FarmerSpeed() const { return Comp<WaypointMover>("farmer")->speed; }

    std::vector<std::pair<double, std::string>> fades;
};

TEST_F(IntroTest, NormalLevelFadesAtFiveEightTenTwelveAndHandsOverAtTwelve) {
    OpenIntro("FieldIntro");
    RunTo(5.9);
    EXPECT_TRUE(camFly::instance->camFollow);
    EXPECT_EQ(FarmerSpeed(), 1);
    // One second into the fade-out, the camera stops following and the farmer drops from speed 1
    // to 0.5, before the picture returns at 8.
    RunTo(6.05);
    EXPECT_FALSE(camFly::instance->camFollow);
    EXPECT_EQ(FarmerSpeed(), 0.5f);
    EXPECT_FALSE(Comp<SmoothFollow>("CutSceneCam")->enabled());
    RunTo(8.05);
    EXPECT_TRUE(Comp<SmoothFollow>("CutSceneCam")->enabled());
    EXPECT_EQ(FarmerSpeed(), 2);
    RunTo(11.95);
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_FALSE(Shown("vehicleHud"));
    RunTo(12.05);
    for (const char* s : {"Tractor", "TractorDriver", "TractorCam", "vehicleHud"}) EXPECT_TRUE(Shown(s)) << s;
    for (const char* s : {"farmer", "CutSceneCam", "HUD/skipBtn"}) EXPECT_FALSE(Shown(s)) << s;
    EXPECT_FALSE(Shown("HUD/gotPetrolDlg"));
    // The dialog comes a second after the hand-over at 12, so it is checked on both sides of 13.
    RunTo(12.95);
    EXPECT_FALSE(Shown("HUD/gotPetrolDlg"));
    RunTo(13.05);
    EXPECT_TRUE(Shown("HUD/gotPetrolDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/handPointer"));
    EXPECT_EQ(FadeTimes(), (std::vector<double>{5, 8, 10, 12}));
    EXPECT_EQ(FadeKinds(), (std::vector<std::string>{"out", "in", "out", "in"}));
    const int clicks = Clicks();
    Press("HUD/gotPetrolDlg/gotitBtnFtn");
    EXPECT_FALSE(Shown("HUD/gotPetrolDlg"));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(IntroTest, SkipInTheDarkHandsOverAtOnceAndShowsTheDialogOnlyOnce) {
    OpenIntro("FieldIntro");
    // Seven lies between the fade-out at 5 and the fade-in at 8, so the skip has to start the
    // fade-in itself.
    RunTo(7);
    const int clicks = Clicks();
    Press("HUD/skipBtn");
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(fadeInOut::instance->fadingIn());
    EXPECT_TRUE(Shown("Tractor"));
    EXPECT_TRUE(Shown("vehicleHud"));
    EXPECT_TRUE(Shown("HUD/gotPetrolDlg"));
    EXPECT_TRUE(Shown("HUD/GamePlayGUI/handPointer"));
    EXPECT_FALSE(Shown("HUD/skipBtn"));
    Press("HUD/gotPetrolDlg/gotitBtnFtn");
    // Past the dialog at 13 of the normal schedule, so a step that was not cancelled would have
    // shown itself by now.
    RunTo(15);
    EXPECT_FALSE(Shown("HUD/gotPetrolDlg"));
    EXPECT_FALSE(Comp<SmoothFollow>("CutSceneCam")->enabled());  // the rest of the chain was cancelled
    EXPECT_EQ(FadeKinds(), (std::vector<std::string>{"out", "in"}));
}

TEST_F(IntroTest, HorseLevelHandsOverTheHorseAndHidesTheHandPointer) {
    OpenIntro("FieldHorseIntro");
    RunTo(13.05);
    for (const char* s : {"horseDriver", "horseCam", "vehicleHud"}) EXPECT_TRUE(Shown(s)) << s;
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/handPointer"));
    EXPECT_TRUE(Shown("HUD/gotPetrolDlg"));

    OpenIntro("FieldHorseIntro");
    // Shown by hand first, so the check below proves that the skip hides it.
    Find("HUD/GamePlayGUI/handPointer")->SetActive(true);
    RunTo(2);
    Press("HUD/skipBtn");
    EXPECT_TRUE(Shown("horseDriver"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/handPointer"));
}

TEST_F(IntroTest, CornPickingLevelEndsTheIntroAtSixWithTheCropAndNoVehicle) {
    OpenIntro("FieldHarvesterIntro", "Corn");
    EXPECT_TRUE(Shown("wheatField"));  // the crop waits for the intro
    RunTo(6.05);
    EXPECT_TRUE(Shown("HUD/gotPetrolDlg"));
    EXPECT_FALSE(Shown("HUD/skipBtn"));
    EXPECT_FALSE(Shown("farmer"));
    EXPECT_TRUE(Shown("cornField"));
    EXPECT_FALSE(Shown("wheatField"));
    // In a normal level this flag falls at 6; the corn ending leaves it set.
    EXPECT_TRUE(camFly::instance->camFollow);
    RunTo(14);
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_FALSE(Shown("HUD/GamePlayGUI/handPointer"));
    EXPECT_TRUE(Shown("CutSceneCam"));
    // One pair of fades only: the second pair, at 10 and 12 in a normal level, does not come.
    EXPECT_EQ(FadeKinds(), (std::vector<std::string>{"out", "in"}));
}

TEST_F(IntroTest, SkipInTheCornPickingLevelDressesTheCropAtOnce) {
    OpenIntro("FieldHarvesterIntro", "Corn");
    RunTo(1);
    Press("HUD/skipBtn");
    EXPECT_TRUE(Shown("cornField"));
    EXPECT_TRUE(Shown("HUD/gotPetrolDlg"));
    // Runs beyond the normal hand-over at 12 to show that none is left pending after the skip.
    RunTo(14);
    EXPECT_FALSE(Shown("Tractor"));
}

TEST_F(IntroTest, HarvesterSceneWithAnUnknownCropStopsAfterTheFirstFade) {
    // With this crop neither ending is chosen: the fade-out still comes, but no fade-in, dialog or
    // vehicle follows by 14 s.
    OpenIntro("FieldHarvesterIntro", "rice");
    RunTo(14);
    EXPECT_FALSE(Shown("Tractor"));
    EXPECT_FALSE(Shown("HUD/gotPetrolDlg"));
    EXPECT_TRUE(camFly::instance->camFollow);
    EXPECT_EQ(FadeKinds(), (std::vector<std::string>{"out"}));
}

TEST_F(IntroTest, IntroCameraDriftsAFifthOfTheRestPerSecond) {
    OpenIntro("FieldIntro");
    EXPECT_EQ(Find("tempPos")->transform()->position(), (Vector3{100, 50, 0}));
    const float x0 = Find("introCam")->transform()->position().x;
    // OpenIntro has already run one frame, so 60 more lie between x0 and x1. Each leaves 1 -
    // 0.2/60 of the distance, about 0.818 in total, so roughly 18 percent of the way is covered.
    RunTo(1 + 1.0 / 60);
    const float x1 = Find("introCam")->transform()->position().x;
    // (1 - 0.2/60)^60 of the rest remains after a second.
    EXPECT_NEAR((x1 - x0) / (100 - x0), 1 - std::pow(1 - 0.2 / 60, 60), 1e-3);
    RunTo(6.05);
    // The drift ends at 6 together with camFollow, so the later position must match exactly.
    const float stopped = Find("introCam")->transform()->position().x;
    RunTo(7);
    EXPECT_EQ(Find("introCam")->transform()->position().x, stopped);
}

TEST_F(IntroTest, CornCameraPressesGiveFourViewsThenTheTour) {
    OpenIntro("FieldIntro");
    auto* corn = Comp<cameraSetterCorn>("cornCamera");
    auto press = [&] { Press("HUD/changeCamera"); };
    for (int view = 1; view <= 4; ++view) {
        press();
        EXPECT_EQ(corn->camNum, view);
        EXPECT_EQ(corn->tempPos, Find("cornRig/cam" + std::to_string(view))->transform()->localPosition);
    }
    press();  // the tour begins at view 1 and moves on every 5 s
    EXPECT_TRUE(corn->isFloating);
    EXPECT_EQ(corn->camNum, 1);
    // The extra 0.01 s puts the check just past the tour step, and the next 5 s keep that margin.
    engine->RunFor(5.01);
    EXPECT_EQ(corn->camNum, 2);
    engine->RunFor(5);
    EXPECT_EQ(corn->camNum, 3);
    press();  // holds view 3
    EXPECT_FALSE(corn->isFloating);
    EXPECT_EQ(corn->camNum, 3);
    // Longer than one tour step, so a tour still running would have moved on to view 4.
    engine->RunFor(6);
    EXPECT_EQ(corn->camNum, 3);
    press();
    EXPECT_EQ(corn->camNum, 4);
    press();
    EXPECT_TRUE(corn->isFloating);
    EXPECT_EQ(corn->camNum, 1);
}

TEST_F(IntroTest, CornCameraMovesTwentyUnitsPerSecondAndLooksAtItsTarget) {
    OpenIntro("FieldIntro");
    Transform* cam = Find("cornRig/floatingCam")->transform();
    engine->RunFrame();
    EXPECT_EQ(cam->localPosition, Vector3::zero());  // no move before the first press
    Press("HUD/changeCamera");
    engine->RunFor(0.25);
    // 20 units a second for 0.25 s make 5; the tolerance is slightly more than one frame's travel
    // of 0.33.
    EXPECT_NEAR(cam->localPosition.x, 5, 0.4f);
    engine->RunFor(1);
    // The 10 units take half a second, so after 1.25 s exact equality shows that the camera stops
    // on the view without overshooting.
    EXPECT_EQ(cam->localPosition, (Vector3{10, 0, 0}));
    const Vector3 toTarget = (Find("cornTarget")->transform()->position() - cam->position()).normalized();
    // The dot product of unit vectors is the cosine of the angle between them; 0.999 allows less
    // than three degrees.
    EXPECT_GT(Vector3::Dot(cam->forward(), toTarget), 0.999f);
}

}  // namespace
}  // namespace furrow::leveltest
