/*
 * Spells strings and numbers as script text: Word returns plain words unchanged and hands the rest
 * to Quote, which wraps and escapes them.
 */
#include "player/ScriptText.hpp"

#include <fmt/format.h>

namespace furrow {

std::string ScriptText::Quote(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string ScriptText::Word(std::string_view s) {
    // An empty word would vanish from a script line, so it becomes "".
    if (s.empty() || s.find_first_of(" \t\r\n#\"\\") != std::string_view::npos) return Quote(s);
    return std::string(s);
}

std::string ScriptText::Number(double v) {
    if (v == 0) return "0";  // no "-0"
    return fmt::format("{:g}", v);
}

}  // namespace furrow
