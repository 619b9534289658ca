#pragma once
#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// The fuel station of a task chain. For now only its class-wide flag, which outlives scene
// loads: fuelling has begun at a station of this class.
class FuelingTractor : public Component {
public:
    static inline bool fuelingStart = false;

    static void Register(Registry& r);
};

}  // namespace furrow
