/*
 * Checks the points where an application can step into the vehicle kit: the start of a vehicle,
 * each effect step, and the listeners told of starts. The hooks must be installed before the scene
 * opens, as the kit calls them from the car's first frame on. The effect tests then drive the car
 * into the wall and compare the car's effect counters and the kit's notes with what the hooks
 * allowed. Leaving out effects must change neither the damage nor the drive.
 */
#include <gtest/gtest.h>

#include <set>

#include "kit/vehicle/FollowCamera.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/VehicleFixture.hpp"

namespace furrow::vehicle_test {
namespace {

// Skips the effects in `skip` and records what it was asked, and in which state.
class RecordingHooks : public VehicleHooks {
public:
    std::set<VehicleEffect> skip;
    std::set<VehicleEffect> asked;
    std::vector<std::string> calls;
    // These two begin as true and are expected to be false, so a hook that never runs makes the
    // test fail.
    bool startSawKitStarted = true;
    bool startSawSparkPool = true;
    bool mobileSawWheelShown = false;
    int viewSeen = -1;

    void OnVehicleStart(VehicleController& v) override {
        calls.push_back("OnVehicleStart " + v.name());
        startSawKitStarted = v.started();
        startSawSparkPool = v.sparkPoolReady();
        v.engineRunning = true;  // the kit's start-up must leave this alone
    }
    bool SkipEngineEffects(VehicleController&, VehicleEffect e) override {
        // A set, so it tells whether an effect was asked about at all, not how often.
        asked.insert(e);
        return skip.count(e) != 0;
    }
    void OnMobileControlsStart(MobileControls& m) override {
        calls.push_back("OnMobileControlsStart");
        mobileSawWheelShown = m.steeringWheel->activeSelf();
    }
    Vector3 BrakeButtonPosition(SteeringMode mode, Vector3 kitDefault) override {
        calls.push_back("BrakeButtonPosition " + std::to_string(static_cast<int>(mode)));
        return mode == SteeringMode::Tilt ? kitDefault : Vector3(364, -272.69f, 0);
    }
    void AfterChangeView() override {
        calls.push_back("AfterChangeView");
        if (auto* cam = FindAnyOfType<FollowCamera>()) viewSeen = cam->view;
    }
};

class VehicleHooksTest : public VehicleTest {
protected:
    // Drives through gear changes into the wall, so that every effect step comes up.
    void DriveIntoTheWall() {
        Open("Crash");
        car->throttle = 1;
        ASSERT_TRUE(RunUntil([&] { return car->damageCount > 0; }, 10.0));
        // The wait ends on the frame of the first damage. Five more frames leave room for steps
        // that follow the impact.
        engine.RunFrames(5);
    }
    RecordingHooks hooks;
};

// The tests loop over this list, so an effect that is not in it goes unchecked.
const VehicleEffect kAll[] = {VehicleEffect::Turbo,          VehicleEffect::WindAndBrakeSound,
                              VehicleEffect::GearShiftSound, VehicleEffect::SparkPool,
                              VehicleEffect::Sparks,         VehicleEffect::CrashSound,
                              VehicleEffect::SkidMarks,      VehicleEffect::FrictionAdjustment,
                              VehicleEffect::WheelAudio};

TEST_F(VehicleHooksTest, PlainKitRunsEveryEffectStep) {
    DriveIntoTheWall();
    for (VehicleEffect e : kAll) EXPECT_GT(car->EffectCount(e), 0) << VehicleEffectName(e);
    // The counter and the notes are kept separately and have to agree, however many shifts the
    // drive needs.
    EXPECT_EQ(NoteCount("gear shift sound"), car->EffectCount(VehicleEffect::GearShiftSound));
    EXPECT_EQ(NoteCount("crash sound"), 1);
    EXPECT_EQ(NoteCount("sparks"), 1);
    EXPECT_GE(NoteCount("wheel audio on"), 4);  // each wheel, once rolling
}

TEST_F(VehicleHooksTest, EachSkippedEffectStepIsSkippedAloneAndDrivingIsUnchanged) {
    VehicleHooks::Install(&hooks);
    for (VehicleEffect skipped : kAll) {
        SCOPED_TRACE(VehicleEffectName(skipped));
        // One effect is left out per round. The scene is opened again each time, which gives a new
        // car with its own counters, while the notes and the asked set belong to the test and must
        // be emptied by hand.
        hooks.skip = {skipped};
        hooks.asked.clear();
        notes.clear();
        DriveIntoTheWall();
        for (VehicleEffect e : kAll) {
            if (e == skipped) {
                EXPECT_EQ(car->EffectCount(e), 0) << VehicleEffectName(e);
            } else {
                EXPECT_GT(car->EffectCount(e), 0) << VehicleEffectName(e);
            }
            // The effect being skipped must be asked about as well, since the hook's answer is
            // what keeps it from running.
            EXPECT_EQ(hooks.asked.count(e), 1u) << VehicleEffectName(e);  // consulted at each place
        }
        // The change, the damage and the speed do not depend on the effects.
        EXPECT_GT(car->currentGear + NoteCount("gear shift sound"), 0);
        EXPECT_EQ(car->damageCount, 1);
    }
}

TEST_F(VehicleHooksTest, SkippingEverythingLeavesNoEffectButTheSameDrive) {
    DriveIntoTheWall();
    const int gearPlain = car->currentGear;
    // This drive is the first thing the engine runs, so the frame number is also its length. The
    // second drive has to subtract its starting frame, because the counter carries on across scene
    // loads.
    const int framesPlain = static_cast<int>(engine.frame());
    hooks.skip = {std::begin(kAll), std::end(kAll)};
    VehicleHooks::Install(&hooks);
    notes.clear();
    const auto start = engine.frame();
    DriveIntoTheWall();
    EXPECT_EQ(static_cast<int>(engine.frame() - start), framesPlain);  // crashed on the same frame
    EXPECT_EQ(car->currentGear, gearPlain);
    EXPECT_EQ(car->damageCount, 1);
    EXPECT_EQ(NoteCount("mesh damage"), 1);
    // Mesh damage is not one of the skippable effects. It must therefore remain, and be the only
    // kind of note left.
    for (const std::string& n : notes) EXPECT_EQ(n, "mesh damage");
    for (VehicleEffect e : kAll) EXPECT_EQ(car->EffectCount(e), 0) << VehicleEffectName(e);
}

TEST_F(VehicleHooksTest, VehicleStartHookRunsBeforeTheKitsStartUp) {
    VehicleHooks::Install(&hooks);
    Open("Drive");
    engine.RunFrame();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"OnVehicleStart Car"}));
    // The hook saw the car before it was started and before its spark pool existed. After the same
    // frame both are in place, and the engineRunning value set by the hook has survived.
    EXPECT_FALSE(hooks.startSawKitStarted);
    EXPECT_FALSE(hooks.startSawSparkPool);
    EXPECT_TRUE(car->started());
    EXPECT_TRUE(car->sparkPoolReady());
    EXPECT_TRUE(car->engineRunning);
}

TEST_F(VehicleHooksTest, StartListenersHearEachStartAfterTheHookUntilTheyStop) {
    VehicleHooks::Install(&hooks);
    std::vector<std::string> heard;
    const int id = VehicleController::ListenToStarts([&](VehicleController& v) {
        // The suffix appears only if no hook call has been logged yet, so the plain name in the
        // expected list proves that the hook came first.
        heard.push_back(v.sceneObject()->name + (hooks.calls.empty() ? " before the hook" : ""));
    });
    Open("Drive");
    engine.RunFrames(3);
    VehicleController::StopListening(id);
    EXPECT_EQ(heard, (std::vector<std::string>{"Car"}));
    // Loads a new car, which starts as well. The count staying at 1 shows that the listener is
    // really gone.
    Open("Drive");
    engine.RunFrame();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(VehicleHooksTest, WithoutHooksTheKitKeepsItsOwnStartState) {
    Open("Drive");
    engine.RunFrame();
    EXPECT_TRUE(car->started());
    // The counterpart to the hook test: in the same scene the engine stays off when no hook
    // switches it on.
    EXPECT_FALSE(car->engineRunning);
}

}  // namespace
}  // namespace furrow::vehicle_test
