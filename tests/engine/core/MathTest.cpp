/*
 * Pins down the engine's vector, quaternion, scalar and color math: left-handed axes, angles in
 * degrees, interpolation that clamps its parameter unless named unclamped, and defined results for
 * zero vectors and other degenerate input. Rotations are mostly compared by the angle between
 * them, because q and -q describe the same rotation. Exact equality is used where a result must be
 * the given value itself or is expected to come out without rounding.
 */
#include "engine/core/Math.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace furrow {
namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(Vector3 a, Vector3 b, float tol = kTol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The tolerance is in degrees. Angle ignores the overall sign, so q and -q count as the same
// rotation.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolDeg = 0.01f) {
    EXPECT_LT(Quaternion::Angle(a, b), tolDeg);
}

// ---- Quaternion ----

struct EulerCase {
    Vector3 in;
    // Expected angles after wrapping into [0, 360): {10, 370, 725} reads back as {10, 10, 5}.
    Vector3 readBack;
};

TEST(QuaternionTest, EulerReadsBackInZeroTo360) {
    // The x inputs stay within 90 degrees of zero. Beyond that a different triple describes the
    // same rotation, and the angles read back would no longer match the input modulo 360.
    const EulerCase cases[] = {
        {{-2, 0, 0}, {358, 0, 0}},      {{30, 45, 60}, {30, 45, 60}},   {{0, -90, 0}, {0, 270, 0}},
        {{-60, 200, -30}, {300, 200, 330}}, {{10, 370, 725}, {10, 10, 5}}, {{89, 10, 20}, {89, 10, 20}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // DeltaAngle is needed because 359.999 and 0 are neighbours; a plain difference would
            // be almost 360.
            EXPECT_NEAR(math::DeltaAngle(e[i], c.readBack[i]), 0.0f, 1e-2f);
        }
    }
}

TEST(QuaternionTest, EulerReadBackAtGimbalLockStillRoundTrips) {
    // With x at 90 or -90 the y and z turns share one axis, so just their combination is
    // determined. The angles read back may differ from the input, but must rebuild the same
    // rotation.
    for (const Vector3 in : {Vector3{90, 30, 10}, Vector3{-90, 30, 10}, Vector3{90, 0, 45}}) {
        const Quaternion q = Quaternion::Euler(in);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f);
    }
}

TEST(QuaternionTest, EulerYAndZAreExactlyThoseOfEulerAngles) {
    // Covers gimbal lock, negative zeros, a yaw just short of 180, an unnormalized quaternion and
    // all zeros: inputs where computing one angle alone could part from the full conversion.
    const Quaternion cases[] = {
        Quaternion::Euler(30, 45, 60), Quaternion::Euler(-60, 200, -30), Quaternion::Euler(90, 30, 10),
        Quaternion::Euler(-90, 30, 10), Quaternion::Euler(0, -0.0f, 0), Quaternion::Euler(0, 179.99f, 0),
        Quaternion::Euler(0, 0, -3), Quaternion::Euler(0, 0, -0.0f),
        Quaternion{0.1f, 0.7f, -0.2f, 0.6f},  // not normalized
        Quaternion{0, 0, 0, 0}, Quaternion{0, 1, 0, 0},
    };
    for (const Quaternion q : cases) {
        SCOPED_TRACE(testing::Message() << q.x << "," << q.y << "," << q.z << "," << q.w);
        const Vector3 e = q.eulerAngles();
        // Compares bits, not values: == would take 0.0 and -0.0 as equal and would fail on two
        // identical NaNs.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerY()), std::bit_cast<std::uint32_t>(e.y));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerZ()), std::bit_cast<std::uint32_t>(e.z));
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 e{30, 45, 60};
    // The rightmost factor acts on a vector first, so this product turns by z, then x, then y.
    const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                Quaternion::AngleAxis(e.x, Vector3::right()) *
                                Quaternion::AngleAxis(e.z, Vector3::forward());
    ExpectSameRotation(Quaternion::Euler(e), composed);
    // Z first takes right to up, then X takes up to forward (X first would leave right alone).
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward());
}

TEST(QuaternionTest, LeftHandedAxes) {
    // Positive y turns forward towards right, positive x tips forward down, and positive z takes
    // right to up. A sign slip in any one axis fails here.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::right(), Vector3::back());
}

TEST(QuaternionTest, AngleAxisIgnoresAxisLengthAndZeroAxis) {
    // Without normalizing the axis, the vector part would be five times too large and the angle
    // far from 40. A zero axis has no direction to normalize, hence the identity below.
    ExpectSameRotation(Quaternion::AngleAxis(40, {0, 5, 0}), Quaternion::Euler(0, 40, 0));
    EXPECT_EQ(Quaternion::AngleAxis(40, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    // None of these directions is vertical, so world up settles the roll: right stays horizontal
    // and up keeps a positive y.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, -0.5f, 3}};
    for (const Vector3 d : dirs) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward(), d.normalized());
        const Vector3 up = q * Vector3::up();
        EXPECT_GT(up.y, 0.0f);                            // stays upright
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, kTol);  // no roll
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Straight up or down, world up cannot settle the roll, so just the forward direction is
    // checked.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
}

TEST(QuaternionTest, AngleIsShortestAndPreciseForSmallAngles) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, kTol);
    // 270 degrees one way is 90 the other way, and Angle reports the shorter.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    // An arccosine of the dot product would fail here: the cosine of the half angle, 0.005
    // degrees, is about 1 - 3.8e-9, which rounds to 1 in float and would give an angle of 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);  // same rotation
}

TEST(QuaternionTest, SlerpAndLerpClampAndTakeShortPath) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::Lerp(a, b, 2.0f), b);
    // A plain component blend of two unit quaternions is too short, here with a squared length of
    // about 0.88, so Lerp has to normalize its result.
    const Quaternion q = Quaternion::Lerp(a, b, 0.3f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, kTol);
    // Negated b is the same rotation; interpolation must not swing the long way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
    // 200 is more than the 90 degrees to go, so the target itself comes back, with no rounding.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
}

TEST(QuaternionTest, GlmConversionsMatchOurConvention) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(FromGlm(ToGlm(q)), q);
    // Rotating through glm and back must agree with the engine's own product, which would expose
    // swapped components or a different handedness.
    ExpectNear(FromGlm(ToGlm(q) * ToGlm(Vector3{1, 2, 3})), q * Vector3{1, 2, 3});
    EXPECT_EQ(FromGlm(ToGlm(Vector3{1, 2, 3})), (Vector3{1, 2, 3}));
}

// ---- Vector3 ----

TEST(Vector3Test, ArithmeticAndIndexing) {
    Vector3 v{1, 2, 3};
    v += Vector3::one();
    v *= 2;
    // Adding one gives {2, 3, 4} and doubling gives {4, 6, 8}; halving and subtracting {2, 3, 4}
    // returns to zero.
    EXPECT_EQ(v, (Vector3{4, 6, 8}));
    EXPECT_EQ(v / 2 - Vector3(2, 3, 4), Vector3::zero());
    EXPECT_EQ(-v, -1.0f * v);
    v[1] = 9;
    EXPECT_EQ(v[1], 9.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // Zero length must not be divided by: the result is zero, not NaN.
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
}

TEST(Vector3Test, AngleDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, kTol);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f, kTol);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f, kTol);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(Vector3Test, LerpClampsT) {
    const Vector3 a{0, 0, 0}, b{10, -10, 2};
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{5, -5, 1}));
    // The unclamped form extrapolates: t = 2 goes as far again beyond b.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), (Vector3{20, -20, 4}));
}

TEST(Vector3Test, MoveTowardsNeverOvershoots) {
    const Vector3 target{3, 4, 0};
    // The target is 5 away, so a step of 2 covers 2/5 of {3, 4, 0}, which is {1.2, 1.6, 0}. Steps
    // of 5 or more land exactly on the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 2), (Vector3{1.2f, 1.6f, 0}));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 5), target);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 100), target);
    // At the target the distance is zero, which must not be divided by.
    EXPECT_EQ(Vector3::MoveTowards(target, target, 1), target);
}

TEST(Vector3Test, ClampMagnitudeAndProjectOnPlane) {
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    EXPECT_EQ(Vector3::ClampMagnitude({3, 4, 0}, 10), (Vector3{3, 4, 0}));
    // The normal need not have unit length: {0, 5, 0} removes the y part just as {0, 1, 0} would.
    // A zero normal defines no plane and leaves the vector unchanged.
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, {0, 5, 0}), {1, 0, 3});
    EXPECT_EQ(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::zero()), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), (Vector3{2, 6, 12}));
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target{10, 0, 0};
    Vector3 pos, vel;
    float prev = 0;
    for (int i = 0; i < 300; ++i) {
        // vel is both input and output, so each step continues the motion of the last. 300 steps
        // of 1/60 s make 5 s, many times the 0.3 s smoothing time.
        pos = Vector3::SmoothDamp(pos, target, vel, 0.3f, std::numeric_limits<float>::infinity(), 1.0f / 60.0f);
        ASSERT_GE(pos.x, prev);
        ASSERT_LE(pos.x, target.x);
        prev = pos.x;
    }
    ExpectNear(pos, target, 1e-3f);
    // Momentum that would carry past the target stops on it instead.
    vel = {100, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({9.9f, 0, 0}, target, vel, 0.3f, std::numeric_limits<float>::infinity(), 0.1f), target);
    // The velocity is cleared as well, or the next call would start by moving off the target.
    EXPECT_EQ(vel, Vector3::zero());
}

TEST(Vector3Test, SmoothDampRespectsMaxSpeed) {
    const Vector3 target{100, 0, 0};
    const float dt = 1.0f / 60.0f, maxSpeed = 2.0f;
    Vector3 pos, vel;
    for (int i = 0; i < 600; ++i) {
        const Vector3 next = Vector3::SmoothDamp(pos, target, vel, 0.5f, maxSpeed, dt);
        // The cap is on distance per second; the extra 0.1% allows for float rounding.
        ASSERT_LE(Vector3::Distance(pos, next) / dt, maxSpeed * 1.001f);
        pos = next;
    }
    // 600 steps of 1/60 s at speed 2 make 20 units, so the bound is 0.9 * 20 - 1 = 17.
    EXPECT_GT(pos.x, 0.9f * maxSpeed * 600 * dt - 1.0f);  // but does travel near that speed
}

// ---- scalar helpers ----

TEST(ScalarMathTest, SmoothDampScalarMatchesVector) {
    float v1 = 0, p1 = 0;
    Vector3 v3, p3;
    for (int i = 0; i < 50; ++i) {
        // Argument order differs: the scalar form takes the time step before the maximum speed,
        // the vector form after it. Both calls use a step of 0.02 and a maximum speed of 3.
        p1 = math::SmoothDamp(p1, -5, v1, 0.4f, 0.02f, 3.0f);
        p3 = Vector3::SmoothDamp(p3, {-5, 0, 0}, v3, 0.4f, 3.0f, 0.02f);
        ASSERT_NEAR(p1, p3.x, 1e-5f);
        ASSERT_GE(p1, -5.0f);
    }
}

struct FloatCase {
    float in1, in2, expected;
};

TEST(ScalarMathTest, DeltaAngle) {
    // Results lie in (-180, 180]: 10 to 350 is -20, and opposite angles give +180 in either
    // direction. Whole turns drop out, so 720 to 30 is 30.
    for (auto c : {FloatCase{0, 90, 90}, FloatCase{10, 350, -20}, FloatCase{350, 10, 20}, FloatCase{0, 180, 180},
                   FloatCase{180, 0, 180}, FloatCase{0, -180, 180}, FloatCase{720, 30, 30}, FloatCase{0, 540, 180}})
        EXPECT_FLOAT_EQ(math::DeltaAngle(c.in1, c.in2), c.expected) << c.in1 << " -> " << c.in2;
}

TEST(ScalarMathTest, RoundHalfToEven) {
    // Ties go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2. 0.49999997 is the float just
    // below one half; adding 0.5 and taking the floor would give 1, since the sum rounds up.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},   {-0.5f, 0}, {-1.5f, -2},
                                           {-2.5f, -2}, {2.4f, 2},  {2.6f, 3},   {-2.6f, -3}, {3.0f, 3},
                                           {0.49999997f, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(math::RoundHalfEven(in), static_cast<float>(out)) << in;
}

TEST(ScalarMathTest, ClampedLerpsAndSteps) {
    EXPECT_EQ(math::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(math::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_EQ(math::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(math::InverseLerp(2, 4, 9), 1.0f);
    // Equal bounds would mean dividing by zero; the result is 0 instead.
    EXPECT_EQ(math::InverseLerp(2, 2, 2), 0.0f);
    EXPECT_EQ(math::MoveTowards(0, 1, 5), 1.0f);
    EXPECT_EQ(math::MoveTowards(0, -1, 0.25f), -0.25f);
    EXPECT_TRUE(math::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(math::Approximately(1.0f, 1.0001f));
}

TEST(ScalarMathTest, AnglesWrapTheShortWay) {
    // From 350 to 10 the short way is +20, and the result is not wrapped: halfway is 360, and t
    // clamped to 1 gives 370.
    EXPECT_FLOAT_EQ(math::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(math::LerpAngle(350, 10, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(math::MoveTowardsAngle(350, 10, 5), 355.0f);
    // Unlike LerpAngle, a step that reaches the target returns it as given, 10 and not 370.
    EXPECT_FLOAT_EQ(math::MoveTowardsAngle(350, 10, 50), 10.0f);
}

// ---- Color ----

TEST(ColorTest, LerpClamps) {
    // Alpha is blended like the other channels; it stays 1 because black and white are both
    // opaque.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::red(), -1.0f), Color::clear());
    EXPECT_EQ(Color::clear().a, 0.0f);
}

}  // namespace
}  // namespace furrow
