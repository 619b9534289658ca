#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/FixedJoint.hpp"
#include "engine/physics/PhysicsFixture.hpp"

namespace furrow::physics_test {
namespace {

class JointTest : public PhysicsTest {
protected:
    // Drives the kinematic tractor along +z by moving its transform, as stations and drivers do.
    void Drive(int steps) {
        for (int i = 0; i < steps; ++i) {
            Find("Tractor")->transform()->localPosition += Vector3(0, 0, 0.1f);
            engine.RunFrame();
        }
    }
    Vector3 Implement() const { return Find("Implement")->transform()->position(); }
    float Gap() const { return Find("Tractor")->transform()->position().z - Implement().z; }
};

TEST_F(JointTest, HeldImplementFollowsUntilItsConnectedBodyIsCleared) {
    for (const char* scene : {"Hitch", "HitchFixed"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        Joint* joint = Find("Tractor")->GetComponent<Joint>();
        ASSERT_NE(joint, nullptr);
        Drive(50);
        EXPECT_TRUE(joint->isJoined());
        EXPECT_NEAR(Gap(), 3.0f, 0.1f);
        EXPECT_NEAR(Implement().y, 1.0f, 0.1f);  // hangs at the hitch, off the ground

        joint->connectedBody = nullptr;
        const float releasedAt = Implement().z;
        Drive(150);
        EXPECT_FALSE(joint->isJoined());
        // Dropped onto the ground on its own; it slides a little at the speed it had, then stays.
        EXPECT_NEAR(Implement().y, 0.5f, 0.05f);
        const float restedAt = Implement().z;
        EXPECT_LT(restedAt, releasedAt + 4.0f);
        Drive(50);
        EXPECT_NEAR(Implement().z, restedAt, 1e-3f);
        EXPECT_GT(Gap(), 15.0f);
    }
}

TEST_F(JointTest, FreeAxesHoldNothing) {
    Open("HitchFree");
    Drive(100);
    EXPECT_TRUE(Find("Tractor")->GetComponent<Joint>()->isJoined());
    EXPECT_NEAR(Implement().y, 0.5f, 0.05f);
    EXPECT_GT(Gap(), 10.0f);
}

TEST_F(JointTest, ReconnectingJoinsAtTheCurrentPose) {
    Open("Hitch");
    auto* joint = Find("Tractor")->GetComponent<ConfigurableJoint>();
    auto* implement = Comp<Rigidbody>("Implement");
    joint->connectedBody = nullptr;
    Drive(100);  // the implement drops and is left 10 m behind
    const float gap = Gap();
    joint->connectedBody = implement;
    Drive(50);
    EXPECT_TRUE(joint->isJoined());
    EXPECT_NEAR(Gap(), gap, 0.2f);
}

}  // namespace
}  // namespace furrow::physics_test
