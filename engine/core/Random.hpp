#pragma once

#include <cstdint>

#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace furrow {

// Process-wide seedable generator (xoshiro128**). Output is identical on every platform and
// standard library for the same seed. Not thread-safe: game logic runs on one thread.
class Random {
public:
    // Opaque generator state; copy it to replay a sequence.
    struct State {
        std::uint32_t s[4] = {};
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(std::uint32_t seed);
    static State GetState();
    static void SetState(State state);

    // Uniform in [minInclusive, maxInclusive]; both ends reachable. Order of arguments may be reversed.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1] inclusive.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();

    // Next raw 32-bit output of the global generator.
    static std::uint32_t NextUInt();

    // Mappings from raw output, exposed so their end points can be checked exactly.
    // Top 24 bits scaled so 0 -> 0 and 0xFFFFFFFF -> 1.
    static float ToUnitInclusive(std::uint32_t raw);
    // 0 -> minInclusive, 0xFFFFFFFF -> maxInclusive, result always between them.
    static float ToRange(std::uint32_t raw, float minInclusive, float maxInclusive);
};

}  // namespace furrow
