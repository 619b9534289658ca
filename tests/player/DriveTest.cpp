#include <gtest/gtest.h>

#include "engine/core/Core.hpp"
#include "kit/vehicle/VehicleController.hpp"
#include "tests/player/PlayerFixture.hpp"

namespace furrow {
namespace {

// The driving commands on the vehicle kit's own VehicleController, with the player's default backends:
// tests/fixtures/player/scenes/PlayerDrive.json has a tractor on open ground, a trigger zone 25 m ahead and a
// barn off to the left.
class DriveTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayerOptions o = Options();
        o.configureBackends = nullptr;
        drive_ = std::make_unique<PlaySession>(o, out);
        Ok({"open PlayerDrive", "wait 1"});
    }
    void TearDown() override { drive_.reset(); }
    void Ok(std::initializer_list<const char*> lines) {
        for (const char* l : lines) {
            const Outcome o = drive_->RunLine(l);
            ASSERT_TRUE(o.ok()) << l << "\n  -> " << o.message;
        }
    }
    SceneObject* Find(const char* path) { return drive_->engine().FindByPath(path); }

    std::unique_ptr<PlaySession> drive_;
};

TEST_F(DriveTest, TheCurrentVehicleIsTheOneThatStartedLast) {
    Ok({"expect current-vehicle Tractor", "tap UI/ShowSpare", "expect current-vehicle Tractor",
        "wait-frames 1", "expect current-vehicle Spare"});
    Find("Spare")->GetComponent<VehicleController>()->SetEnabled(false);
    Ok({"expect current-vehicle Tractor"});
}

TEST_F(DriveTest, DriveToStopsWhenThePhysicsReportsTheTrigger) {
    Ok({"drive to Zone timeout 30", "expect shown Zone/Reached", "expect vehicle-speed > 1"});
    // Stopped in the frame the zone saw the tractor enter, with its front in the zone and its centre short of
    // it.
    const auto& log = drive_->engine().logLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().text, "zone entered by Tractor");
    EXPECT_NEAR(log.back().time, drive_->engine().now(), 1e-9);
    EXPECT_LT(Find("Tractor")->transform()->position().z, 23.0f);
    Ok({"stop"});
    const Vector3 rest = Find("Tractor")->transform()->position();
    Ok({"wait 1"});
    EXPECT_LT(Vector3::Distance(Find("Tractor")->transform()->position(), rest), 0.1f);
}

TEST_F(DriveTest, DriveToSteersToATargetOffToTheSide) {
    Ok({"drive to Barn timeout 40"});
    const Vector3 p = Find("Tractor")->transform()->position();
    EXPECT_LE(std::hypot(p.x + 12, p.z - 12), 1.0f);
}

TEST_F(DriveTest, TheVehiclesOwnControlsComeBackAfterADrivingCommand) {
    auto* tractor = Find("Tractor")->GetComponent<VehicleController>();
    Ok({"drive throttle 1 steer 0.2 for 2", "expect vehicle-speed > 3"});
    EXPECT_TRUE(tractor->canControl);
    tractor->canControl = false;  // the game took control away itself
    Ok({"stop"});
    EXPECT_FALSE(tractor->canControl);
}

TEST_F(DriveTest, WithoutAVehicleDrivingFails) {
    Find("Tractor")->SetActive(false);
    const Outcome o = drive_->RunLine("drive to Zone", 3);
    EXPECT_EQ(o.status, Outcome::Status::Failed);
    EXPECT_EQ(o.message, "expected drive to Zone, got no current vehicle");
    EXPECT_EQ(drive_->RunLine("expect vehicle-speed > 1", 4).message,
              "expected vehicle-speed > 1, got no current vehicle");
}

}  // namespace
}  // namespace furrow
