#pragma once
#include <string_view>

namespace furrow {

// The debug log; tests and the player read it from the engine's log lines.
struct Debug {
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace furrow
