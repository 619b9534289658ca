/*
 * Tests how a ridden horse's speed, gear and direction choose its animation clip, rider pose,
 * speed limit and hoof sound. HorseTest switches the vehicle controller off and writes these
 * inputs itself, so each case is exact. HorseRideTest leaves the controller running and rides with
 * the gas and brake controls, which shows that the limits hold in motion. The clip, pose and sound
 * are judged after a frame has run, since that is when the horse reacts to new inputs.
 */
#include <array>
#include <cmath>
#include <string>

#include "game/level/FieldFixture.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/frontend/SavedState.hpp"
#include "game/level/vehicles/VehicleAdditions.hpp"
#include "game/level/horse/horseAnimations.hpp"
#include "kit/vehicle/MobileControls.hpp"
#include "kit/vehicle/VehicleController.hpp"

namespace furrow::leveltest {
namespace {

// The rider's pose is spread over four bools, of which one should be true at a time; RiderPose
// checks that.
const std::array<std::string, 4> kRiderParams{"idleAnim", "walkAnim", "gallopAnim", "walkBackAnim"};

class HorseTest : public FieldTest {
protected:
    // The horse floats at a speed the test sets; its controller is switched off after its
    // start, so the gear and direction stay as the test writes them.
    void OpenGait() {
        Open("HorseGait");
        // This frame has to come before the controller is switched off, because the controller
        // publishes itself as the instance at its start. It also counts as one idle frame, which
        // the sound test includes in its figures.
        engine->RunFrame();
        Bind();
        ASSERT_EQ(VehicleAdditions::instance.get(), horse);
        horse->SetEnabled(false);
        cruise = Comp<Cruise>("HorseController");
    }
    void Bind() {
        horse = Comp<VehicleController>("HorseController");
        anims = Comp<Animation>("HorseController");
        rider = Comp<Animator>("HorseController/rider");
        hoof = Comp<AudioSource>("HorseController");
        gait = Comp<horseAnimations>("HorseController");
    }
    // A body speed whose km/h reading is kmh or the next float above it.
    void SetSpeed(float kmh) {
        float v = kmh / 3.6f;
        while (v * 3.6f < kmh) v = std::nextafter(v, 1.0f);
        cruise->velocity = {0, 0, v};
        Comp<Rigidbody>("HorseController")->SetVelocity(cruise->velocity);
    }
    // Gear and direction are plain writes that last only while the controller is off; with it
    // running, its gearbox would set them.
    void Set(float kmh, int gear, int direction) {
        SetSpeed(kmh);
        horse->currentGear = gear;
        horse->direction = direction;
    }
    // The one rider parameter that is true, or "" when none or several are.
    std::string RiderPose() const {
        std::string on;
        for (const std::string& p : kRiderParams) {
            if (!rider->GetBool(p)) continue;
            if (!on.empty()) return "";
            on = p;
        }
        return on;
    }

    VehicleController* horse = nullptr;
    Animation* anims = nullptr;
    Animator* rider = nullptr;
    AudioSource* hoof = nullptr;
    horseAnimations* gait = nullptr;
    Cruise* cruise = nullptr;
};

// maxBefore differs from the expected limit wherever a change is to be seen: 8 and 120 both become
// 30 when idle or going forward. Walking back works as a ceiling: 30 drops to 8, but 5 stays 5.
TEST_F(HorseTest, TheFirstMatchingRowSetsClipPoseLimitSoundAndPitch) {
    struct Row {
        float kmh;
        int gear;
        int direction;
        float maxBefore;
        const char* clip;
        const char* pose;
        float maxAfter;
        bool muted;
        float pitchVal;
    };
    // The rows overlap on purpose, as 20 km/h in gear 4 fits the gallop too, but reverse is tested
    // earlier. Idle shows pitch 0 only because each row opens a fresh scene; it sets no pitch of
    // its own.
    const Row rows[] = {
        {0, 0, 1, 8, "Idle02", "idleAnim", 30, true, 0},
        {0.19f, 3, -1, 8, "Idle02", "idleAnim", 30, true, 0},  // slow comes first
        {0.2f, 0, 1, 8, "Trot", "walkAnim", 30, false, 0.8f},  // exactly 0.2 is moving
        {5, 1, 1, 120, "Trot", "walkAnim", 30, false, 0.8f},
        {5, 0, -1, 30, "WalkBack", "walkBackAnim", 8, false, 0.6f},
        {20, 4, -1, 30, "WalkBack", "walkBackAnim", 8, false, 0.6f},  // reverse before gallop
        {5, 0, -1, 5, "WalkBack", "walkBackAnim", 5, false, 0.6f},    // never raised to 8
        {20, 2, 1, 8, "Gallop", "gallopAnim", 30, false, 1.0f},
        {20, 3, 0, 8, "Gallop", "gallopAnim", 30, false, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.kmh << " km/h, gear " << row.gear << ", direction " << row.direction);
        OpenGait();
        Set(row.kmh, row.gear, row.direction);
        horse->maxSpeed = row.maxBefore;
        engine->RunFrame();
        // This row is about the limit itself, so it would prove nothing if the speed read a little
        // above 0.2.
        if (row.kmh == 0.2f) {
            ASSERT_EQ(horse->speed(), 0.2f);
        }
        EXPECT_EQ(anims->currentClip(), row.clip);
        EXPECT_EQ(anims->history().back(), std::string("crossfade ") + row.clip + " 0.2");
        EXPECT_EQ(RiderPose(), row.pose);
        EXPECT_EQ(horse->maxSpeed, row.maxAfter);
        EXPECT_EQ(hoof->mute, row.muted);
        EXPECT_EQ(gait->PitchVal, row.pitchVal);
    }
}

// Gear 0 with direction 0, gear 1 with direction 2 and gear -1 match no gait. Galloping first
// gives every output a known value, so a leftover gallop at 5 km/h shows that nothing was written.
TEST_F(HorseTest, NoRowMatchedChangesNothingButTheGlide) {
    struct Row {
        int gear;
        int direction;
    };
    for (Row row : {Row{0, 0}, Row{1, 2}, Row{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << "gear " << row.gear << ", direction " << row.direction);
        OpenGait();
        Set(20, 2, 1);
        engine->RunFrame();
        ASSERT_EQ(anims->currentClip(), "Gallop");
        const std::size_t clipLines = anims->history().size();
        const std::size_t poseLines = rider->history().size();
        // A value that no gait sets, so any write to the limit would show.
        horse->maxSpeed = 17;
        const float pitch = hoof->pitch;
        Set(5, row.gear, row.direction);
        engine->RunFrame();
        EXPECT_EQ(anims->history().size(), clipLines);
        EXPECT_EQ(rider->history().size(), poseLines);
        EXPECT_EQ(RiderPose(), "gallopAnim");
        EXPECT_EQ(horse->maxSpeed, 17);
        EXPECT_FALSE(hoof->mute);
        EXPECT_EQ(gait->PitchVal, 1.0f);
        EXPECT_GT(hoof->pitch, pitch);  // still gliding toward the gallop's 1.0
    }
}

TEST_F(HorseTest, TheCrossFadeIsIssuedEveryFrameAndThePoseIsSetTrueFirst) {
    OpenGait();
    engine->RunFrame();
    ASSERT_EQ(RiderPose(), "idleAnim");
    const std::size_t before = rider->history().size();
    Set(5, 0, 1);
    engine->RunFrame();
    const auto lines = rider->history().Lines();
    ASSERT_EQ(lines.size(), before + 2);
    // Setting the new pose before clearing the old one means the rider is never without a pose in
    // between.
    EXPECT_EQ(lines[before], "bool walkAnim true");
    EXPECT_EQ(lines[before + 1], "bool idleAnim false");
    const std::size_t fades = anims->history().size();
    engine->RunFrames(3);
    EXPECT_EQ(anims->history().size(), fades + 3);
    EXPECT_EQ(rider->history().size(), before + 2);  // unchanged parameters record nothing
    // The cross-fade ends the previous clip after 0.2 s.
    Set(20, 2, 1);
    engine->RunFrame();
    // The old clip still plays one frame into the fade and is gone after 0.25 s. The fade is
    // issued anew every frame, so this also shows that repeating it does not keep the old clip
    // alive.
    EXPECT_TRUE(anims->IsPlaying("Trot"));
    engine->RunFor(0.25);
    EXPECT_FALSE(anims->IsPlaying("Trot"));
    EXPECT_TRUE(anims->IsPlaying("Gallop"));
}

TEST_F(HorseTest, TheHoofSoundGlidesTowardEachGaitsTargetsAlsoWhileMuted) {
    OpenGait();  // one idle frame has run: pitch and volume glide from 1 toward 0 and -0.4
    // Each frame covers 2/60, or 1/30, of the remaining distance. The idle frame takes pitch from
    // 1 to 0.9667 and volume from 1 to 0.9533; the first trot frame then gives 0.9611 and 0.9349.
    const float share = 2.0f / 60.0f;
    EXPECT_NEAR(hoof->pitch, 1 - share, 1e-5f);
    EXPECT_NEAR(hoof->volume(), 1 - 1.4f * share, 1e-5f);
    EXPECT_TRUE(hoof->mute);
    const float pitch = hoof->pitch, volume = hoof->volume();
    Set(5, 0, 1);
    engine->RunFrame();
    EXPECT_NEAR(hoof->pitch, pitch + (0.8f - pitch) * share, 1e-5f);
    EXPECT_NEAR(hoof->volume(), volume + (0.4f - volume) * share, 1e-5f);

    struct Row {
        int gear;
        int direction;
        float pitch;
        float volume;
    };
    for (Row row : {Row{0, 1, 0.8f, 0.4f}, Row{0, -1, 0.6f, 0.2f}, Row{3, 1, 1.0f, 0.6f}}) {
        Set(10, row.gear, row.direction);
        // 300 frames leave (29/30)^300 of the distance, about 0.00004, well within the tolerance.
        engine->RunFor(5);
        EXPECT_NEAR(hoof->pitch, row.pitch, 1e-3f) << row.gear << "/" << row.direction;
        EXPECT_NEAR(hoof->volume(), row.volume, 1e-3f) << row.gear << "/" << row.direction;
    }
    // At rest the targets stay where the ride left them; only the sound is muted.
    Set(0, 0, 1);
    engine->RunFor(5);
    EXPECT_TRUE(hoof->mute);
    EXPECT_NEAR(hoof->pitch, 1.0f, 1e-3f);
    EXPECT_NEAR(hoof->volume(), 0.6f, 1e-3f);
}

TEST_F(HorseTest, TheCartOperationsShowAndHideTheCart) {
    OpenGait();
    EXPECT_EQ(horseAnimations::instance.get(), gait);
    // Called by name through the engine; the ASSERT fails if no such method is found, before the
    // cart is looked at.
    ASSERT_TRUE(engine->CallMethod(gait, "horseCartDeactive", MethodArg::None()));
    EXPECT_FALSE(Find("HorseController/horseCart")->activeSelf());
    ASSERT_TRUE(engine->CallMethod(gait, "horseCartActive", MethodArg::None()));
    EXPECT_TRUE(Find("HorseController/horseCart")->activeSelf());
}

TEST_F(HorseTest, TheSteeringWheelIsHiddenOnlyInTheThirdAndSixthLevel) {
    // Levels are stored from 0, so the third and sixth are 2 and 5. The turn at -1 removes the
    // key, and the wheel must stay visible then too.
    for (int level = -1; level <= 9; ++level) {
        if (level < 0)
            KeyStore::Delete(SavedState::Key::currentLevel);
        else
            KeyStore::SetInt(SavedState::Key::currentLevel, level);
        // Opened anew for each level, because the wheel is shown or hidden when the scene starts.
        OpenGait();
        EXPECT_EQ(Find("steeringControl")->activeSelf(), level != 2 && level != 5) << level;
    }
}

// The kit drives the horse on the ground: its own gearbox and the live limit written here.
class HorseRideTest : public HorseTest {
protected:
    // The controller stays enabled here, unlike in OpenGait, so gear, direction and speed come
    // from the kit. The second of waiting lets the landing settle, since the bounce would
    // otherwise read as riding.
    void OpenTrack() {
        Open("HorseTrack");
        engine->RunFrame();
        Bind();
        controls = Comp<MobileControls>("MobileControls");
        ASSERT_TRUE(horse->engineRunning);  // the horse starts running
        // Dropping onto its suspension it reads up to 6 km/h for about half a second.
        engine->RunFor(1);
    }
    MobileControls* controls = nullptr;
};

TEST_F(HorseRideTest, RidingForwardTrotsThenGallopsAndReversingIsHeldTo8Kmh) {
    OpenTrack();
    // At rest on its wheels the body reads well under 0.2 km/h.
    EXPECT_LT(horse->speed(), 0.1f);
    EXPECT_EQ(anims->currentClip(), "Idle02");
    EXPECT_TRUE(hoof->mute);
    controls->GasDown();
    ASSERT_TRUE(RunUntil([&] { return anims->currentClip() == "Trot"; }, 2));
    EXPECT_EQ(horse->maxSpeed, 30);
    ASSERT_TRUE(RunUntil([&] { return anims->currentClip() == "Gallop"; }, 10));
    EXPECT_GE(horse->currentGear, 2);
    engine->RunFor(10);
    // Half a km/h of slack above the limit of 30; the same goes for 8.5 in reverse.
    EXPECT_LE(horse->speed(), 30.5f);
    controls->GasUp();
    controls->BrakeDown();
    // Holding the brake first stops the gallop and then rides backwards, so the wait covers both.
    ASSERT_TRUE(RunUntil([&] { return anims->currentClip() == "WalkBack"; }, 20));
    EXPECT_EQ(horse->direction, -1);
    EXPECT_EQ(horse->maxSpeed, 8);
    engine->RunFor(5);
    EXPECT_LE(horse->speed(), 8.5f);
    // Without a lower bound, a horse that barely moved would also pass the check on the reverse
    // limit.
    EXPECT_GT(horse->speed(), 5);
    EXPECT_EQ(anims->currentClip(), "WalkBack");
    // Stopped with the gas: the horse stands, and the next frame at rest restores the limit.
    controls->BrakeUp();
    controls->GasDown();
    ASSERT_TRUE(RunUntil([&] { return horse->forwardSpeed() > -1; }, 5));
    // The gas is released just before standstill; held any longer, it would send the horse into a
    // forward trot instead of letting it come to rest.
    controls->GasUp();
    ASSERT_TRUE(RunUntil([&] { return anims->currentClip() == "Idle02"; }, 5));
    EXPECT_EQ(horse->maxSpeed, 30);
    EXPECT_TRUE(hoof->mute);
}

}  // namespace
}  // namespace furrow::leveltest
