#pragma once
#include "engine/core/Math.hpp"

namespace furrow {

// Key codes the engine samples; the back key is the one the game reads.
enum class InputKey : int { None = 0, Backspace = 8, Return = 13, Back = 27, Space = 32 };

// Input of the current frame, sampled at its start.
struct Input {
    static bool BackPressed();
    static bool BackReleased();
    static bool BackHeld();
    // Keyboard driving keys of the vehicle kit on a desktop.
    static bool KeyHeld(InputKey key);
    static Vector3 Tilt();
};

}  // namespace furrow
