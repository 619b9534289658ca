/*
 * Checks the Random generator for repeatable sequences, exact raw outputs, exact range ends and
 * bounds. Its state is shared by the static calls, so a test that draws seeds it first, and the
 * order of the draws matters. The mapping from raw bits to floats is tested with chosen inputs,
 * since sampling would hardly ever hit 0 or 0xFFFFFFFF.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>

namespace furrow {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    Random::InitState(1234);
    std::array<std::uint32_t, 8> first{};
    for (auto& v : first) v = Random::NextUInt();
    Random::InitState(1234);
    for (auto v : first) EXPECT_EQ(Random::NextUInt(), v);
    Random::InitState(1235);
    EXPECT_NE(Random::NextUInt(), first[0]);
}

TEST(RandomTest, PinnedOutputForSeed) {
    // Guards cross-platform determinism: saved games and replays depend on these exact values.
    Random::InitState(42);
    const std::uint32_t expected[] = {0xA91E1CACu, 0x207B36E9u, 0x1C987FFAu, 0xD09FDE9Eu};
    for (auto v : expected) EXPECT_EQ(Random::NextUInt(), v);
}

TEST(RandomTest, StateReplays) {
    Random::InitState(7);
    // One draw before saving means the state is taken in mid-sequence, not fresh from the seed.
    Random::Range(0, 100);
    const Random::State saved = Random::GetState();
    const float a = Random::value();
    const int b = Random::Range(-5, 5);
    Random::SetState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(-5, 5), b);
    // An all-zero state would get stuck at zero forever.
    Random::SetState(Random::State{});
    // A single zero is a legal draw, so two are joined: only two zeros in a row fail.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

TEST(RandomTest, FloatMappingHitsBothEndsExactly) {
    EXPECT_EQ(Random::ToUnitInclusive(0), 0.0f);
    EXPECT_EQ(Random::ToUnitInclusive(0xFFFFFFFFu), 1.0f);
    // Ends such as 0.1f and 0.7f are where lo + (hi - lo) can miss hi by rounding. A reversed pair
    // and an empty one must work too.
    const std::pair<float, float> ranges[] = {{0, 1}, {0.1f, 0.7f}, {-3.3f, 1e6f}, {5, -5}, {2, 2}};
    for (auto [lo, hi] : ranges) {
        EXPECT_EQ(Random::ToRange(0, lo, hi), lo);
        EXPECT_EQ(Random::ToRange(0xFFFFFFFFu, lo, hi), hi);
        // A float holds 24 significant bits, so 0x7FFFFFFF rounds up to 2^31 on conversion; such
        // rounding must not push a result past either end.
        for (std::uint32_t raw : {0x00000100u, 0x7FFFFFFFu, 0xFFFFFE00u, 0xFFFFFEFFu}) {
            const float v = Random::ToRange(raw, lo, hi);
            EXPECT_GE(v, std::min(lo, hi));
            EXPECT_LE(v, std::max(lo, hi));
        }
    }
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversAll) {
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // A maximum at or below the minimum gives the minimum. The full int range below has a width of
    // 2^32 - 1, which does not fit in an int.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeStaysInBounds) {
    Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(RandomTest, SpherePointsInsideAndOn) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
}

}  // namespace
}  // namespace furrow
