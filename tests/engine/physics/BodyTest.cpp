/*
 * Loads small saved scenes, disturbs a rigid body and checks where it ends up after a set number
 * of frames. Each test opens its scene first, since the object and body pointers come from it,
 * then runs frames and reads back poses, velocities or the log of contacts. A frame is one physics
 * step of 0.02 s, and the expected distances and speeds follow from that.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.hpp"

namespace furrow::physics_test {
namespace {

Vector3 PosOf(SceneObject* g) { return g->transform()->position(); }

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, BodiesFallOntoStaticGroundAndReportOneCollisionEach) {
    Open("Bodies");
    // 150 steps are 3 s. The 4.5 m fall takes about 0.96 s, so the rest is time to settle.
    engine.RunFrames(150);
    EXPECT_NEAR(PosOf(Find("Ball")).y, 0.5f, 0.05f);
    // Two child boxes make one body: it lands level, and the children ride along.
    EXPECT_NEAR(PosOf(Find("Crate")).y, 0.5f, 0.05f);
    EXPECT_NEAR(PosOf(Find("Crate/Left")).x, 3.5f, 0.05f);
    EXPECT_NEAR(PosOf(Find("Crate/Left")).y, 0.5f, 0.05f);

    const auto ball = Of("Ball", "Collision");
    ASSERT_EQ(ball.size(), 1u);
    EXPECT_EQ(ball[0].other, "Ground");
    // Falling 4.5 m: about 9.4 m/s at impact.
    EXPECT_NEAR(ball[0].speed, 9.4f, 0.5f);
    const auto ground = Of("Ground", "Collision");
    ASSERT_EQ(ground.size(), 2u);  // the ball and one of the crate's boxes
    EXPECT_TRUE((ground[0].other == "Ball" && (ground[1].other == "Left" || ground[1].other == "Right")) ||
                (ground[1].other == "Ball" && (ground[0].other == "Left" || ground[0].other == "Right")));
    // The crate's own trigger never pairs with its own boxes.
    EXPECT_EQ(world().triggerPairCount(), 0u);
}

TEST_F(BodyTest, KinematicBodyStaysUntilReleasedThenFallsFromRest) {
    Open("Bodies");
    SceneObject* held = Find("Held");
    auto* rb = held->GetComponent<Rigidbody>();
    engine.RunFrames(20);
    // Compared exactly: gravity must not shift a kinematic body even slightly.
    EXPECT_EQ(PosOf(held), Vector3(-4, 5, 0));
    EXPECT_EQ(rb->velocity(), Vector3());

    rb->isKinematic = false;
    engine.RunFrame();
    // One step of gravity from rest, about -0.196 m/s. Any speed gathered while held would show
    // here.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-4f);
    EXPECT_LT(PosOf(held).y, 5.0f);
    engine.RunFrames(150);
    EXPECT_NEAR(PosOf(held).y, 0.5f, 0.05f);
}

TEST_F(BodyTest, FreezeMidDriveHoldsTheBodyInsideATriggerAndReleaseDrivesOn) {
    Open("Triggers");
    auto* car = Comp<Rigidbody>("Car");
    SceneObject* carObj = Find("Car");
    car->SetVelocity({0, 0, 5});
    while (Of("Gate", "Enter").empty()) engine.RunFrame();
    // At 0.1 m per step this takes the car about 0.5 m further in, so it freezes well inside the
    // gate.
    engine.RunFrames(5);

    car->isKinematic = true;
    engine.RunFrame();
    // Read only after a frame has run with the flag set, so the loop compares with a pose already
    // held.
    const Vector3 frozenAt = PosOf(carObj);
    for (int i = 0; i < 50; ++i) {
        car->SetVelocity({0, 0, 5});  // ignored while kinematic
        engine.RunFrame();
        ASSERT_EQ(PosOf(carObj), frozenAt) << i;
    }
    EXPECT_EQ(car->velocity(), Vector3());
    EXPECT_TRUE(Of("Gate", "Exit").empty());  // a frozen body is still inside
    const auto stays = Of("Gate", "Stay");
    EXPECT_EQ(stays.back().step + 1, engine.physicsSteps());  // callbacks come before the count moves on

    car->isKinematic = false;
    // The velocity read zero during the freeze, so it has to be given again.
    car->SetVelocity({0, 0, 5});
    engine.RunFrame();
    EXPECT_NEAR(PosOf(carObj).z, frozenAt.z + 0.1f, 1e-4f);
    // Up to 6 m of travel, enough to clear the gate. A single Enter in the whole log shows that
    // freezing and releasing never restarted the pair.
    engine.RunFrames(60);
    EXPECT_EQ(Of("Gate", "Exit").size(), 1u);
    EXPECT_EQ(Of("Gate", "Enter").size(), 1u);
}

TEST_F(BodyTest, TransformsMovedByCodeMoveBodies) {
    Open("Triggers");
    SceneObject* carObj = Find("Car");
    auto* car = carObj->GetComponent<Rigidbody>();
    car->SetVelocity({0, 0, 1});
    engine.RunFrames(2);
    // A dynamic body teleports and keeps its velocity.
    carObj->transform()->localPosition = {0, 1, 10};
    engine.RunFrame();
    // The new z of 10 plus one step at the kept 1 m/s: 10 + 0.02.
    EXPECT_NEAR(PosOf(carObj).z, 10.02f, 1e-4f);
    EXPECT_EQ(Of("Gate", "Enter").size(), 1u);
    // A kinematic body follows its transform each step.
    car->isKinematic = true;
    carObj->transform()->localPosition = {0, 1, 30};
    engine.RunFrame();
    EXPECT_EQ(car->position(), Vector3(0, 1, 30));
    EXPECT_EQ(Of("Gate", "Exit").size(), 1u);
}

TEST_F(BodyTest, ConstraintsFreezeAxes) {
    Open("Triggers");
    auto* car = Comp<Rigidbody>("Car");
    car->constraints = kFreezePositionX | kFreezeRotation;
    car->AddForce({100, 0, 100}, ForceMode::Impulse);
    car->AddTorque({0, 50, 0}, ForceMode::Impulse);
    engine.RunFrames(10);
    EXPECT_EQ(PosOf(Find("Car")).x, 0.0f);
    // x and z got equal impulses, so movement along z shows the push worked and only x was held.
    EXPECT_GT(PosOf(Find("Car")).z, 1.0f);
    EXPECT_EQ(car->angularVelocity(), Vector3());
}

TEST_F(BodyTest, DragSlowsABodyAsOnePlusDragTimesStep) {
    Open("Triggers");
    auto* car = Comp<Rigidbody>("Car");
    car->drag = 2;
    car->SetVelocity({0, 0, 10});
    engine.RunFrame();
    // 10 / 1.04 is about 9.615. The tolerance is tight enough to tell this from 10 * (1 - 0.04) =
    // 9.6.
    EXPECT_NEAR(car->velocity().z, 10.0f / (1.0f + 2 * 0.02f), 1e-3f);
}

}  // namespace
}  // namespace furrow::physics_test
