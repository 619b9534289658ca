#pragma once
#include <cstdint>

namespace furrow {

// The clocks of the current engine, in seconds.
struct Time {
    static float Delta();          // scaled frame time (the step inside OnStep)
    static float UnscaledDelta();
    static float Now();            // scaled time since start
    static float UnscaledNow();
    static float StepDelta();
    static float Scale();
    static void SetScale(float s);
    static std::uint64_t Frame();
};

}  // namespace furrow
