/*
 * Exercises the on-screen controls, the following cameras and the dashboard in the Controls scene,
 * and checks the state each frame leaves behind. A test that needs hooks installs them before the
 * scene opens, because the kit consults them during its first frame, which the opening helper
 * runs. After that, button calls or values in the shared VehicleSettings go in, a frame passes,
 * and the results are read from the controls, the objects under Canvas and the car. Hook calls are
 * logged in order, so the tests can check when the kit asks as well as what it does with the
 * answer.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "kit/vehicle/Dashboard.hpp"
#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/SmoothFollow.hpp"
#include "kit/vehicle/VehicleFixture.hpp"

namespace furrow::vehicle_test {
namespace {

const Vector3 kGamePlace{364, -272.69f, 0};

// The game's changes to the controls, recorded.
class ControlHooks : public VehicleHooks {
public:
    std::vector<std::string> calls;
    bool hideDriving = false;
    bool sawWheelShown = false;
    // Stays -1 until the view hook runs and finds a follow camera, so it cannot be mistaken for a
    // real view number.
    int viewSeen = -1;

    void OnMobileControlsStart(MobileControls& m) override {
        calls.push_back("start");
        // The wheel's state is taken before anything is hidden, so it shows what the kit had done
        // by the time the hook ran.
        sawWheelShown = m.steeringWheel->activeSelf();
        if (hideDriving) {
            for (SceneObject* g :
                 {m.gasButton.get(), m.leftButton.get(), m.rightButton.get(), m.brakeButton.get()})
                g->SetActive(false);
        }
    }
    Vector3 BrakeButtonPosition(SteeringMode mode, Vector3 kitDefault) override {
        // Logs the mode by its number, so the expected logs read 0 for buttons, 1 for the steering
        // wheel and 2 for tilt.
        calls.push_back("brake " + std::to_string(static_cast<int>(mode)));
        return mode == SteeringMode::Tilt ? kitDefault : kGamePlace;
    }
    void AfterChangeView() override {
        calls.push_back("view");
        // The camera may be gone, as one test destroys it, so the lookup is checked and viewSeen
        // then keeps its last value.
        if (auto* cam = FindAnyOfType<FollowCamera>()) viewSeen = cam->view;
    }
};

class MobileControlsTest : public VehicleTest {
protected:
    // Call this after installing hooks. The one frame at the end lets the controls start, so tests
    // see the buttons already set up.
    void OpenControls() {
        Open("Controls");
        controls = Comp<MobileControls>("Canvas");
        ASSERT_NE(controls, nullptr);
        engine.RunFrame();
    }
    bool Shown(const char* button) const { return Find(std::string("Canvas/") + button)->activeSelf(); }
    Vector3 Place(const char* button) const {
        return Find(std::string("Canvas/") + button)->transform()->localPosition;
    }
    MobileControls* controls = nullptr;
    ControlHooks hooks;
};

TEST_F(MobileControlsTest, ButtonsDriveTheVehicle) {
    OpenControls();
    EXPECT_EQ(MobileControls::Active(), controls);
    // At 0.02 s a frame this gives the car half a second to settle before it is driven.
    engine.RunFrames(25);
    controls->GasDown();
    controls->RightDown();
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(car->throttle, 1.0f);
    EXPECT_FLOAT_EQ(car->steer, 1.0f);
    EXPECT_GT(car->speed(), 2.0f);
    controls->GasUp();
    controls->RightUp();
    controls->BrakeDown();
    controls->LeftDown();
    // One frame is enough here, since only the inputs are checked and not the speed they lead to.
    // Brake and left give -1 on the same two values that gas and right drove to 1.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(car->throttle, -1.0f);
    EXPECT_FLOAT_EQ(car->steer, -1.0f);
}

TEST_F(MobileControlsTest, SteeringFollowsTheSettings) {
    VehicleSettings& s = VehicleSettings::Instance();
    OpenControls();
    // Buttons: the wheel is put away at start.
    EXPECT_EQ(controls->mode(), SteeringMode::Buttons);
    EXPECT_FALSE(Shown("steeringWheel"));
    EXPECT_TRUE(Shown("leftButton"));

    s.useSteeringWheelForSteering = true;
    // An angle of 135 has to come out as a steer of 0.5, half of the full value 1 that a held
    // right button gives.
    controls->SetSteeringWheelAngle(135);
    engine.RunFrame();
    EXPECT_EQ(controls->mode(), SteeringMode::SteeringWheel);
    EXPECT_TRUE(Shown("steeringWheel"));
    EXPECT_FALSE(Shown("leftButton"));
    EXPECT_FALSE(Shown("rightButton"));
    EXPECT_FLOAT_EQ(controls->steer(), 0.5f);

    // The steering wheel setting is still on, so this also checks that tilt wins when both are
    // set. A sideways acceleration of -0.2 is expected to give a steer of -0.4, twice the reading.
    s.useAccelerometerForSteering = true;
    engine.input().SetAcceleration(-0.2f, 0, -1);
    engine.RunFrame();
    EXPECT_EQ(controls->mode(), SteeringMode::Tilt);
    EXPECT_FALSE(Shown("steeringWheel"));
    EXPECT_FLOAT_EQ(controls->steer(), -0.4f);
    // The car's own steer is read a frame after the controls' value, which leaves time for the
    // value to be passed on.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(car->steer, -0.4f);

    s.useAccelerometerForSteering = s.useSteeringWheelForSteering = false;
    engine.RunFrame();
    EXPECT_TRUE(Shown("leftButton"));
    EXPECT_TRUE(Shown("rightButton"));
}

// Without hooks the brake button keeps its scene place in button and wheel mode. In tilt mode the
// left button is hidden, and the brake takes over its place until tilt is switched off.
TEST_F(MobileControlsTest, BrakeButtonStaysPutInThePlainKitAndTakesTheLeftPlaceInTilt) {
    VehicleSettings& s = VehicleSettings::Instance();
    OpenControls();
    EXPECT_EQ(Place("brakeButton"), Vector3(250, -250, 0));
    s.useSteeringWheelForSteering = true;
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), Vector3(250, -250, 0));
    s.useAccelerometerForSteering = true;
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), Vector3(-400, -250, 0));
    // Moving the left button while tilt is already on tells a place followed each frame from one
    // copied once on the mode change.
    Find("Canvas/leftButton")->transform()->localPosition = {-380, -240, 0};
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), Vector3(-380, -240, 0));  // every frame in tilt mode
    s.useAccelerometerForSteering = false;
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), Vector3(250, -250, 0));
}

TEST_F(MobileControlsTest, BrakeButtonHookGivesThePlacePerMode) {
    VehicleHooks::Install(&hooks);
    VehicleSettings& s = VehicleSettings::Instance();
    OpenControls();
    EXPECT_EQ(Place("brakeButton"), kGamePlace);  // button mode, left button on
    // A place that neither the kit nor the hook would choose, so the next check passes only if the
    // hook's answer is written again.
    Find("Canvas/brakeButton")->transform()->localPosition = {1, 2, 3};
    s.useSteeringWheelForSteering = true;
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), kGamePlace);  // moved when the wheel came on
    s.useAccelerometerForSteering = true;
    engine.RunFrame();
    EXPECT_EQ(Place("brakeButton"), Vector3(-400, -250, 0));
    // Three modes were entered, one per frame, and each asked the hook once. In tilt the hook
    // hands back the kit's default, which is why the place checked above is the left button's.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"start", "brake 0", "brake 1", "brake 2"}));
}

// The hook hides the four driving buttons before the kit's own set-up. The set-up must still put
// the wheel away, yet must not switch those buttons back on, although button mode would normally
// show them.
TEST_F(MobileControlsTest, StartHookRunsBeforeTheSetUpAndWhatItHidesStaysHidden) {
    hooks.hideDriving = true;
    VehicleHooks::Install(&hooks);
    OpenControls();
    EXPECT_TRUE(hooks.sawWheelShown);  // the kit had not yet put the wheel away
    EXPECT_FALSE(Shown("steeringWheel"));
    for (const char* b : {"gasButton", "leftButton", "rightButton", "brakeButton"})
        EXPECT_FALSE(Shown(b)) << b;
    EXPECT_EQ(hooks.calls.front(), "start");
}

TEST_F(MobileControlsTest, ChangeViewSwitchesTheCameraThenCallsTheHook) {
    VehicleHooks::Install(&hooks);
    OpenControls();
    auto* cam = Comp<FollowCamera>("Camera");
    // The hook reads the camera itself, so a viewSeen of 1 shows that the view had already changed
    // when the hook was called.
    controls->ChangeView();
    EXPECT_EQ(cam->view, 1);
    EXPECT_EQ(hooks.viewSeen, 1);
    EXPECT_EQ(hooks.calls.back(), "view");
    // Without a follow camera the hook still runs.
    Object::DestroyImmediate(Find("Camera"));
    controls->ChangeView();
    EXPECT_EQ(hooks.calls.back(), "view");
    // The check of the last entry would also pass on the first call's record. The count of 2 is
    // what proves that the second call, without a camera, reached the hook.
    EXPECT_EQ(std::count(hooks.calls.begin(), hooks.calls.end(), "view"), 2);
}

TEST_F(MobileControlsTest, ChangeViewWithoutHooksOnlySwitchesTheView) {
    OpenControls();
    auto* cam = Comp<FollowCamera>("Camera");
    // The camera has three views and wraps round, so the third change comes back to 0.
    for (int expected : {1, 2, 0}) {
        controls->ChangeView();
        EXPECT_EQ(cam->view, expected);
    }
}

TEST_F(MobileControlsTest, FollowCameraSettlesBehindAndAboveTheVehicle) {
    OpenControls();
    // The camera eases towards its place, so it gets five seconds to settle before the close
    // comparison. The car is not driven, so the target read here still holds for the last check.
    engine.RunFor(5.0);
    const Vector3 target = Find("Car")->transform()->position();
    const Vector3 cam = Find("Camera")->transform()->position();
    auto* fc = Comp<FollowCamera>("Camera");
    EXPECT_NEAR(cam.y, target.y + fc->height, 0.05f);
    EXPECT_NEAR(cam.z, target.z - fc->distance, 0.05f);
    EXPECT_NEAR(cam.x, target.x, 0.05f);
    const Vector3 look = Find("Camera")->transform()->forward();
    // A dot product above 0.999 means the camera looks within about 2.6 degrees of the vehicle.
    EXPECT_GT(Vector3::Dot(look, (target - cam).normalized()), 0.999f);
    // The HUD's detach button sets these directly.
    fc->distance = 7;
    fc->height = 4;
    engine.RunFor(5.0);
    EXPECT_NEAR(Find("Camera")->transform()->position().z, target.z - 7, 0.05f);
}

TEST_F(MobileControlsTest, SmoothFollowMovesOnlyOnceSwitchedOn) {
    OpenControls();
    SceneObject* intro = Find("Intro");
    engine.RunFor(1.0);
    // The component starts switched off in the scene, so the object must still be exactly at its
    // starting place after a second.
    EXPECT_EQ(intro->transform()->position(), Vector3(50, 20, 50));
    intro->GetComponent<SmoothFollow>()->SetEnabled(true);
    engine.RunFor(8.0);
    const Vector3 target = Find("Car")->transform()->position();
    const Vector3 p = intro->transform()->position();
    EXPECT_NEAR(p.y, target.y + 3, 0.05f);
    // Both heights are set to zero to measure the distance along the ground alone. The height of 3
    // is checked separately.
    EXPECT_NEAR(Vector3::Distance(Vector3(p.x, 0, p.z), Vector3(target.x, 0, target.z)), 8, 0.05f);
    EXPECT_NEAR(p.z, target.z - 8, 0.1f);  // behind the vehicle's heading
}

TEST_F(MobileControlsTest, DashboardShowsItsVehicleAndCanBeRebound) {
    OpenControls();
    auto* dash = Comp<Dashboard>("Canvas");
    auto* speedText = Comp<Text>("Canvas/Speed");
    auto* gearText = Comp<Text>("Canvas/Gear");
    engine.RunFrames(25);
    controls->GasDown();
    engine.RunFor(3.0);
    EXPECT_EQ(speedText->text, std::to_string(static_cast<int>(std::lround(car->speed()))));
    // Gears count from 0 in the controller but from 1 on the display, so currentGear 0 shows as 1.
    EXPECT_EQ(gearText->text, std::to_string(car->currentGear + 1));
    controls->GasUp();

    SceneObject* other = engine.CreateObject("Other");
    // Kinematic, so that the bare object neither falls nor gains speed and the display must read
    // 0.
    other->AddComponent<Rigidbody>()->isKinematic = true;
    auto* v = other->AddComponent<VehicleController>();
    // A negative direction is shown as R in place of a gear number.
    v->direction = -1;
    dash->BindVehicle(other);
    engine.RunFrame();
    EXPECT_EQ(speedText->text, "0");
    EXPECT_EQ(gearText->text, "R");
}

}  // namespace
}  // namespace furrow::vehicle_test
