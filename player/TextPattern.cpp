// <regex> lives in this file alone: GCC 12 warns falsely inside it (maybe-uninitialized, in its automaton)
// when built with the sanitizers, and the warning must stay an error everywhere else.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "player/TextPattern.hpp"

#include <regex>

namespace furrow {

bool TextPattern::Valid(const std::string& pattern) {
    try {
        std::regex check(pattern, std::regex::ECMAScript);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

bool TextPattern::Search(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript));
}

}  // namespace furrow
