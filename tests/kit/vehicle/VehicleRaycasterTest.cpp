/*
 * Checks the exact ray-against-box answer in two ways. A table of hand-worked rays fixes the hit
 * fraction and the face normal, and 300 pseudo-random tilted boxes are compared with Bullet's own
 * convex cast. RayBox returns whether it hit and writes the fraction and normal through its last
 * two arguments, so these are compared only after a hit.
 */
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <random>

#include "kit/vehicle/VehicleRaycaster.hpp"

namespace furrow {
namespace {

// The angle is in radians about the axis. Left out, it gives an unrotated box at the given place.
btTransform Box(btVector3 at, btVector3 axis = {0, 1, 0}, btScalar angle = 0) {
    return btTransform(btQuaternion(axis, angle), at);
}

TEST(VehicleRaycasterTest, ARayEntersABoxAtTheFaceItMeetsFirst) {
    const btVector3 half(2, 0.5f, 3);
    struct Case {
        const char* what;
        btTransform box;
        btVector3 from, to;
        bool hits;
        btScalar fraction;
        btVector3 normal;
    };
    // The fraction is the share of the ray covered at the hit. From y 2 to -1 with the top at 0.5,
    // that is 1.5 of 3, or 0.5. In the turned box the half length 3 lies along x, so the ray from
    // -5 to -1 meets the face at -3, again halfway. The edge case at x 1.98 lies within the 0.04
    // margin of the side at 2 and must be reported as no hit.
    const Case cases[] = {
        {"straight down on the top", Box({0, 0, 0}), {1, 2, 1}, {1, -1, 1}, true, 0.5f, {0, 1, 0}},
        {"sideways into a face", Box({0, 0, 0}), {-4, 0, 0}, {0, 0, 0}, true, 0.5f, {-1, 0, 0}},
        {"a box turned a quarter about y", Box({0, 0, 0}, {0, 1, 0}, SIMD_HALF_PI), {-5, 0, 0}, {-1, 0, 0}, true,
         0.5f, {-1, 0, 0}},
        {"stops short", Box({0, 0, 0}), {1, 2, 1}, {1, 0.6f, 1}, false, 0, {}},
        {"passes beside", Box({0, 0, 0}), {3, 2, 0}, {3, -2, 0}, false, 0, {}},
        {"parallel outside a slab", Box({0, 0, 0}), {-4, 1, 0}, {4, 1, 0}, false, 0, {}},
        {"starts inside", Box({0, 0, 0}), {0, 0, 0}, {0, -3, 0}, false, 0, {}},
        {"near an edge, rounded there", Box({0, 0, 0}), {1.98f, 2, 0}, {1.98f, -2, 0}, false, 0, {}},
    };
    for (const Case& c : cases) {
        btScalar f = -1;
        btVector3 n(0, 0, 0);
        ASSERT_EQ(VehicleRaycaster::RayBox(c.box, half, 0.04f, c.from, c.to, f, n), c.hits) << c.what;
        if (!c.hits) continue;
        EXPECT_NEAR(f, c.fraction, 1e-6f) << c.what;
        EXPECT_NEAR((n - c.normal).length(), 0, 1e-6f) << c.what;
    }
}

// Bullet's convex cast, which the exact answer replaces, agrees within its own stopping distance.
TEST(VehicleRaycasterTest, AgreesWithBulletsConvexCastOnTiltedBoxes) {
    btBoxShape shape(btVector3(2, 0.5f, 3));
    btCollisionObject object;
    object.setCollisionShape(&shape);
    // The constant seed makes every run on the same library use the same boxes and rays, so a
    // failing ray number can be found again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1, 1);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // The axis always has a y part of 1 before it is normalised, so its length can never be
        // zero.
        const btTransform box = Box({u(rng), u(rng), u(rng)}, btVector3(u(rng), 1, u(rng)).normalized(), u(rng));
        object.setWorldTransform(box);
        const btVector3 from(3 * u(rng), 3, 3 * u(rng)), to(3 * u(rng), -3, 3 * u(rng));
        btCollisionWorld::ClosestRayResultCallback cast(from, to);
        // Selects Bullet's GJK convex cast in place of its default ray test for convex shapes.
        cast.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object, &shape, box, cast);
        btScalar f = 0;
        btVector3 n;
        const bool exact =
            VehicleRaycaster::RayBox(box, shape.getHalfExtentsWithMargin(), shape.getMargin(), from, to, f, n);
        // The comparison goes one way only. A ray the exact test turns down, for example near a
        // rounded edge, may still hit in Bullet and is left out.
        if (!exact) continue;
        ASSERT_TRUE(cast.hasHit()) << "ray " << i;
        ++hits;
        // Fractions are multiplied by the ray length, so the tolerance is a distance and means the
        // same for short and long rays.
        EXPECT_NEAR(f * (to - from).length(), cast.m_closestHitFraction * (to - from).length(), 0.0011f) << "ray " << i;
        EXPECT_GT(n.dot(cast.m_hitNormalWorld), 0.999f) << "ray " << i;
    }
    // Guards against a run in which nearly every ray was skipped and the loop proved nothing.
    EXPECT_GT(hits, 100);
}

}  // namespace
}  // namespace furrow
