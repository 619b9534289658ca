#pragma once
#include "engine/core/Math.hpp"

namespace furrow {

enum class KeyCode : int { None = 0, Backspace = 8, Return = 13, Escape = 27, Space = 32 };

// Input of the current frame, sampled at its start.
struct Input {
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static Vector3 acceleration();
};

}  // namespace furrow
