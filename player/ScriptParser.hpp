#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "player/Command.hpp"
#include "player/Script.hpp"
#include "player/ScriptError.hpp"

namespace furrow {

// Reads the script language: one command per line, `#` starts a comment, blank lines are ignored, texts are
// bare words or double-quoted (\" and \\ escape inside quotes).
class ScriptParser {
public:
    // The whole script, or the first line it refuses.
    static std::variant<Script, ScriptError> Parse(std::string_view text, std::string name);
    // One line: no command for a blank or comment line, else the command or the error.
    static std::variant<std::monostate, Command, ScriptError> ParseLine(std::string_view line,
                                                                        int lineNumber);
};

}  // namespace furrow
