#pragma once
#include <string>
#include <string_view>

namespace furrow {

// Quoting and number spelling shared by the parser, the timeline and the messages, so that what the player
// prints can be pasted back into a script.
struct ScriptText {
    // "text" with \" and \\ escaped.
    static std::string Quote(std::string_view s);
    // Bare when it reads back as one bare word, else quoted.
    static std::string Word(std::string_view s);
    // Shortest form: 0, 0.5, 1e-06, 5500.
    static std::string Number(double v);
};

}  // namespace furrow
