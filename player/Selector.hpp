#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

// How a script names an object. Parsed once; resolved against the loaded scenes each time it is used,
// so a selector keeps working when the object it names is replaced.
struct Selector {
    enum class Kind {
        Path,    // "A/B/C" from a root, or a bare name anywhere
        Tag,     // tag:T
        Type,    // type:C
        Field,   // field:C.f or field:C.f[i]
        Button,  // button:M or button:C.M
    };

    Kind kind = Kind::Path;
    // Path: the path; Tag: the tag; Type, Field, Button: the class name (may be empty for button:M).
    std::string first;
    // Field: the field name; Button: the method name.
    std::string second;
    // Field: the element of an array field; -1 for a plain reference field.
    int index = -1;

    // Empty with `error` set when the text is no selector.
    static std::optional<Selector> Parse(std::string_view text, std::string* error);
    // As a script writes it.
    std::string Text() const;
};

}  // namespace furrow
