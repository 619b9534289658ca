/*
 * One global four-word state feeds every draw: NextUInt advances it, and the ranges, unit values
 * and points in a sphere or circle are mapped from its output. The same seed and the same order of
 * calls therefore repeat the same results, and adding or removing a draw shifts all that follow.
 */
#include "engine/core/Random.hpp"

#include <algorithm>

namespace furrow {

namespace {

// Advances x through the reference, so repeated calls turn one seed into different words.
constexpr std::uint32_t SplitMix32(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

constexpr Random::State Seeded(std::uint32_t seed) {
    Random::State st;
    for (auto& word : st.s) word = SplitMix32(seed);
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;  // xoshiro must not be all zero
    return st;
}

// k must be 1 to 31, since a shift by 32 is undefined; the callers use 7 and 11.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Fixed default seed so runs are reproducible even without InitState.
Random::State gState = Seeded(0);

}  // namespace

void Random::InitState(std::uint32_t seed) { gState = Seeded(seed); }

Random::State Random::GetState() { return gState; }

void Random::SetState(State state) {
    // Zero words would only ever produce zeros. A default-constructed State is such a case and is
    // stored with its first word as 1.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
    gState = state;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t* s = gState.s;
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    // Taken before s[1] changes below; the order of these steps defines the sequence.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::ToUnitInclusive(std::uint32_t raw) {
    // 24 bits fit a float mantissa exactly, so both ends are hit exactly.
    return static_cast<float>(raw >> 8) / 16777215.0f;
}

float Random::ToRange(std::uint32_t raw, float minInclusive, float maxInclusive) {
    const float t = ToUnitInclusive(raw);
    // Weighted form returns the end points exactly at t = 0 and t = 1.
    const float v = minInclusive * (1.0f - t) + maxInclusive * t;
    // Rounding may step just outside the range. The ends are sorted because they may come
    // reversed, and std::clamp needs low <= high.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Range(float minInclusive, float maxInclusive) { return ToRange(NextUInt(), minInclusive, maxInclusive); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can exceed int, as with the full int range.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the biased low region (Lemire).
    std::uint64_t m = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6. It is always below span, so the outer test
        // skips the costly modulo for most draws when span is small.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32));
}

float Random::value() { return ToUnitInclusive(NextUInt()); }

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Points in the cube are drawn until one falls in the sphere, about 52% of tries, so the
        // number of draws varies. Braces fix the order x, y, z.
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sqr = p.sqrMagnitude();
        // Points within 0.01 of the centre are redrawn, as dividing by a tiny length would magnify
        // rounding.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace furrow
