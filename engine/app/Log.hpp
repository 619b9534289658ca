#pragma once
#include <string_view>

namespace furrow {

// The debug log; tests and the player read it from the engine's log lines.
struct Log {
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
};

}  // namespace furrow
