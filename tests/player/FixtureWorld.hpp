#pragma once

namespace furrow {

struct PlayerBackends;

// The player fixture's component types and the backends that drive its stand-in car and video
// offer; shared by the player tests and the player benchmark.
class FixtureWorld {
public:
    static void RegisterTypes();
    static void UseFixtureBackends(PlayerBackends& b);
};

}  // namespace furrow
