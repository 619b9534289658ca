/*
 * Drives one car in the Drive and Crash scenes and checks how engine state, throttle, gears and
 * the speed limit act together. Most tests open a scene, let the car settle for 25 frames, set the
 * controller's public fields and then run frames until the physics shows the result. Timings are
 * chosen around the 0.02 s step, so several checks sit one frame before and one frame after a
 * change is due. Opening a scene again replaces the car, and the fixture's pointer with it.
 */
#include <gtest/gtest.h>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "kit/vehicle/VehicleFixture.hpp"

namespace furrow::vehicle_test {
namespace {

class VehicleControllerTest : public VehicleTest {};

// Throttle stays at 1 in all four cases, so what decides is engineRunning together with
// throttleInput. With either one off the car must stay put, and half input must still move it.
TEST_F(VehicleControllerTest, PullsOnlyWhileTheEngineRunsWithThrottleInput) {
    struct Case {
        bool running;
        float throttleInput;
        bool moves;
    };
    for (const Case c :
         {Case{false, 1, false}, Case{true, 0, false}, Case{true, 1, true}, Case{true, 0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "running " << c.running << " throttle input " << c.throttleInput);
        // Each case loads the scene afresh, so no speed or engine state carries over from the case
        // before.
        Open("Drive");
        engine.RunFrames(25);  // settle on the suspension
        car->engineRunning = c.running;
        car->throttleInput = c.throttleInput;
        car->throttle = 1;
        engine.RunFor(1.0);
        if (c.moves) {
            EXPECT_GT(car->speed(), 2.0f);
            EXPECT_GT(car->forwardSpeed(), 2.0f);
        } else {
            // Leaves a little room for the movement of a car resting on its suspension.
            EXPECT_LT(car->speed(), 0.2f);
        }
    }
}

TEST_F(VehicleControllerTest, SpeedIsBodySpeedTimesThreePointSix) {
    Open("Drive");
    engine.RunFrames(25);
    car->engineRunning = true;
    car->throttle = 1;
    engine.RunFor(2.0);
    // Turns metres per second into km/h, so a body moving at 5 m/s has to report 18.
    EXPECT_FLOAT_EQ(car->speed(), car->rigidbody()->velocity().magnitude() * 3.6f);
    EXPECT_GT(car->speed(), 10.0f);
}

TEST_F(VehicleControllerTest, GearsRiseWithSpeedAndReverseFlipsDirectionAfterTheShift) {
    Open("Drive");
    car->maxSpeed = 60;  // shift points 12, 24, 36 and 48 km/h
    car->engineRunning = true;
    engine.RunFrames(25);
    car->throttle = 1;
    std::vector<int> gears{car->currentGear};
    // Runs for at most 1000 frames, which is 20 seconds, and stops early on reaching gear 3. Only
    // changes are recorded, so a skipped gear or a drop back would show up in the list.
    for (int i = 0; i < 1000 && car->currentGear < 3; ++i) {
        engine.RunFrame();
        if (car->currentGear != gears.back()) gears.push_back(car->currentGear);
        ASSERT_EQ(car->direction, 1);
        ASSERT_LT(car->speed(), 60.5f);
    }
    EXPECT_EQ(gears, (std::vector<int>{0, 1, 2, 3}));
    // Gear 3 belongs to the shift point at 36 km/h. The factor allows for speed lost around the
    // shift, which puts the lowest accepted value at 30.6.
    EXPECT_GE(car->speed(), 36.0f * 0.85f);

    // Brake to a stop; then the box shifts into reverse, taking its shift delay.
    car->throttle = -1;
    ASSERT_TRUE(RunUntil([&] { return car->changingGear && car->currentGear == 0; }, 20.0) ||
                car->direction == -1);
    // The wait above may end while the shift is still going on. The direction only counts as
    // reversed once this second wait succeeds.
    ASSERT_TRUE(RunUntil([&] { return car->direction == -1; }, 20.0));
    EXPECT_EQ(car->currentGear, 0);
    engine.RunFor(2.0);
    EXPECT_LT(car->forwardSpeed(), -2.0f);
    EXPECT_EQ(car->direction, -1);

    // The way back works the same: full throttle while rolling backwards must first bring the
    // direction to 1, and only then is forward speed expected.
    car->throttle = 1;
    ASSERT_TRUE(RunUntil([&] { return car->direction == 1; }, 20.0));
    engine.RunFor(2.0);
    EXPECT_GT(car->forwardSpeed(), 2.0f);
}

TEST_F(VehicleControllerTest, ReverseWaitsForTheShiftDelay) {
    Open("Drive");
    engine.RunFrames(25);
    car->engineRunning = true;
    car->throttle = -1;
    engine.RunFrame();
    ASSERT_TRUE(car->changingGear);
    EXPECT_EQ(car->direction, 1);
    // The shift began in the frame just run. This stops two frames short of the delay, and the
    // 0.06 s that follows ends one frame past it, so the change of direction is pinned between the
    // two.
    engine.RunFor(car->gearShiftDelay - 0.04);
    EXPECT_EQ(car->direction, 1);
    engine.RunFor(0.06);
    EXPECT_EQ(car->direction, -1);
    EXPECT_FALSE(car->changingGear);
}

TEST_F(VehicleControllerTest, MaximumSpeedCapsTheVehicleAndCanBeLowered) {
    Open("Drive");
    car->maxSpeed = 20;
    car->engineRunning = true;
    engine.RunFrames(25);
    car->throttle = 1;
    float top = 0;
    // 750 frames are 15 seconds, long enough to reach the limit. The highest speed of any frame is
    // kept, so a brief overshoot would be caught too.
    for (int i = 0; i < 750; ++i) {
        engine.RunFrame();
        top = std::max(top, car->speed());
    }
    EXPECT_LE(top, 20.05f);
    EXPECT_GT(car->speed(), 19.0f);
    // Lowered while going faster: held to the new limit from the next step.
    car->maxSpeed = 8;
    engine.RunFrame();
    EXPECT_LE(car->speed(), 8.05f);
    engine.RunFor(2.0);
    EXPECT_LE(car->speed(), 8.05f);
    // The limit must hold the car near 8 and not slow it further, since the throttle is still on.
    EXPECT_GT(car->speed(), 7.0f);
}

TEST_F(VehicleControllerTest, EngineStartRoutineStopsAtOnceAndRunsOneSecondLater) {
    Open("Drive");
    car->engineRunning = true;
    // An unusual value, so it can be seen that the routine leaves throttleInput alone during the
    // wait and sets it to 1 when the engine comes on.
    car->throttleInput = 0.25f;
    car->StartEngine();
    EXPECT_FALSE(car->engineRunning);
    EXPECT_TRUE(car->engineStarting());
    EXPECT_EQ(NoteCount("start sound"), 1);
    // This is 49 frames. The single frame after it completes the second, and the engine must come
    // on in exactly that frame.
    engine.RunFor(0.98);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FLOAT_EQ(car->throttleInput, 0.25f);
    engine.RunFrame();
    EXPECT_TRUE(car->engineRunning);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);
    EXPECT_FALSE(car->engineStarting());
}

TEST_F(VehicleControllerTest, StartingAgainRestartsTheSecond) {
    Open("Drive");
    car->StartEngine();
    engine.RunFor(0.5);
    car->StartEngine();
    // By now 1.4 s have passed since the first start but only 0.9 s since the second. If the first
    // start were still pending, the engine would already be running.
    engine.RunFor(0.9);
    EXPECT_FALSE(car->engineRunning);
    engine.RunFor(0.12);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_EQ(NoteCount("start sound"), 2);
}

TEST_F(VehicleControllerTest, StartStopTogglesThroughTheStartRoutine) {
    Open("Drive");
    car->engineRunning = true;
    car->StartStopEngine();  // running: stops
    EXPECT_FALSE(car->engineRunning);
    EXPECT_FLOAT_EQ(car->throttleInput, 0.0f);
    EXPECT_FALSE(car->engineStarting());
    car->StartStopEngine();  // stopped: starts
    EXPECT_TRUE(car->engineStarting());
    car->StartStopEngine();  // starting: stops again, nothing runs later
    // Longer than the one-second start, so a start that had not been cancelled would show itself
    // here.
    engine.RunFor(1.5);
    EXPECT_FALSE(car->engineRunning);
    car->StartStopEngine();
    engine.RunFor(1.02);
    EXPECT_TRUE(car->engineRunning);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);
}

TEST_F(VehicleControllerTest, FrozenVehicleHoldsUntilReleased) {
    Open("Drive");
    engine.RunFrames(25);
    car->engineRunning = true;
    car->throttle = 1;
    engine.RunFor(1.0);
    Rigidbody* rb = car->rigidbody();
    rb->isKinematic = true;
    // The position is taken after one frame in the frozen state, so the exact comparison below
    // covers frozen frames only.
    engine.RunFrame();
    const Vector3 at = Find("Car")->transform()->position();
    engine.RunFor(2.0);
    EXPECT_EQ(Find("Car")->transform()->position(), at);
    EXPECT_EQ(car->speed(), 0.0f);
    // The throttle was never let go, so the car has to pull away by itself once it is released.
    rb->isKinematic = false;
    engine.RunFor(1.0);
    EXPECT_GT(car->speed(), 2.0f);
}

// Resting bodies sleep; a vehicle never does, so one parked for long drives off at once, also
// after a spell frozen.
TEST_F(VehicleControllerTest, ParkedVehicleDrivesOffAfterAnyRest) {
    for (const bool frozenFirst : {false, true}) {
        SCOPED_TRACE(frozenFirst ? "frozen first" : "parked");
        Open("Drive");
        Rigidbody* rb = car->rigidbody();
        rb->isKinematic = frozenFirst;
        // Bullet by default lets a body sleep after about two seconds at rest, so five seconds
        // would be enough for an ordinary one.
        engine.RunFor(5.0);
        rb->isKinematic = false;
        engine.RunFor(5.0);
        EXPECT_TRUE(rb->bulletBody()->isActive());
        car->engineRunning = true;
        car->throttle = 1;
        engine.RunFor(1.0);
        EXPECT_GT(car->speed(), 2.0f);
    }
}

TEST_F(VehicleControllerTest, CrashDamagesTheVehicleWithSoundAndSparks) {
    Open("Crash");
    car->throttle = 1;
    // Stops at the first frame with damage, so the counts below are those of a single impact: one
    // crash sound, one burst of sparks, and a spark pool built once.
    ASSERT_TRUE(RunUntil([&] { return car->damageCount > 0; }, 10.0));
    EXPECT_EQ(car->damageCount, 1);
    EXPECT_EQ(NoteCount("crash sound"), 1);
    EXPECT_EQ(NoteCount("sparks"), 1);
    EXPECT_EQ(NoteCount("spark pool"), 1);
}

TEST_F(VehicleControllerTest, KeyboardDrivesWhenTheControllerTypeSaysSo) {
    Open("Drive");
    engine.RunFrames(25);
    car->engineRunning = true;
    // The settings are shared by all tests in the process. The fixture resets them afterwards, so
    // this choice does not leak into the next test.
    VehicleSettings::Instance().controllerType = ControllerType::Keyboard;
    engine.input().PressKey('w');
    engine.input().PressKey('d');
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(car->throttle, 1.0f);
    EXPECT_FLOAT_EQ(car->steer, 1.0f);
    EXPECT_GT(car->speed(), 2.0f);
    EXPECT_GT(Find("Car")->transform()->position().x, 0.0f);  // turned right
}

}  // namespace
}  // namespace furrow::vehicle_test
