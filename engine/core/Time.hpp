#pragma once
#include <cstdint>

namespace furrow {

// The clocks of the current engine, in seconds.
struct Time {
    static float deltaTime();          // scaled frame time (the step inside FixedUpdate)
    static float unscaledDeltaTime();
    static float time();               // scaled time since start
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float s);
    static std::uint64_t frameCount();
};

}  // namespace furrow
