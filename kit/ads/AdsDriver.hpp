#pragma once
#include "engine/core/Component.hpp"

namespace furrow {

class Registry;

// Persistent object made by the ads kit in each engine that uses it: ticks the simulated ads on
// unscaled time once a frame (so ads end while the game is paused) and ends the kit's state,
// joining its thread, when the engine goes.
class AdsDriver : public Component {
public:
    ~AdsDriver() override;
    void OnFrame() override;

    static void Register(Registry& r);
};

}  // namespace furrow
