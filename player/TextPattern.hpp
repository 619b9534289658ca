#pragma once
#include <string>

namespace furrow {

// The ECMAScript regular expressions of `text S matches "REGEX"`.
class TextPattern {
public:
    static bool Valid(const std::string& pattern);
    // Whether the pattern matches anywhere in the text (anchors pin it to the ends).
    static bool Search(const std::string& text, const std::string& pattern);
};

}  // namespace furrow
