/*
 * Turns selector text into a kind, up to two names and an index, and spells such a selector back
 * as text. Parse tries the prefixes in turn and takes text with none of them as a path. Malformed
 * text leaves through Fail, which pairs the message with an empty result. Just the shape of the
 * text is checked here, not whether the named object exists.
 */
#include "player/Selector.hpp"

#include <charconv>

namespace furrow {

namespace {

// A dot or bracket inside a name would blur where CLASS, FIELD and [N] begin and end.
bool IsName(std::string_view s) { return !s.empty() && s.find_first_of(". []/") == std::string_view::npos; }

// A null error drops the message; the result is empty either way.
std::optional<Selector> Fail(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

std::optional<Selector> Selector::Parse(std::string_view text, std::string* error) {
    const std::string quoted = "\"" + std::string(text) + "\"";
    Selector s;
    if (text.starts_with("tag:")) {
        s.kind = Kind::Tag;
        s.first = text.substr(4);
        if (s.first.empty()) return Fail(error, "bad selector " + quoted + ": expected tag:TAG");
        return s;
    }
    if (text.starts_with("type:")) {
        s.kind = Kind::Type;
        s.first = text.substr(5);
        if (!IsName(s.first)) return Fail(error, "bad selector " + quoted + ": expected type:CLASS");
        return s;
    }
    if (text.starts_with("field:")) {
        s.kind = Kind::Field;
        std::string_view rest = text.substr(6);
        // The split is at the first dot. In "A.b.c" the second part is "b.c", which IsName refuses
        // below.
        const std::size_t dot = rest.find('.');
        const std::string usage =
            "bad selector " + quoted + ": expected field:CLASS.FIELD or field:CLASS.FIELD[N]";
        if (dot == std::string_view::npos) return Fail(error, usage);
        s.first = rest.substr(0, dot);
        std::string_view field = rest.substr(dot + 1);
        if (const std::size_t open = field.find('['); open != std::string_view::npos) {
            if (!field.ends_with(']')) return Fail(error, usage);
            // For "wheels[2]" the size is 9 and open is 6, so one character is taken from position
            // 7. The closing bracket checked above keeps the subtraction from wrapping.
            const std::string_view digits = field.substr(open + 1, field.size() - open - 2);
            int index = -1;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // from_chars stops at the first character that is no digit and accepts a minus sign,
            // so "2x" is caught by the end check and "-1" by the range check.
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0)
                return Fail(error, usage);
            s.index = index;
            field = field.substr(0, open);
        }
        s.second = field;
        if (!IsName(s.first) || !IsName(s.second)) return Fail(error, usage);
        return s;
    }
    if (text.starts_with("button:")) {
        s.kind = Kind::Button;
        std::string_view rest = text.substr(7);
        // The class is optional: without a dot, first stays empty and the whole rest is the
        // method.
        if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
            s.first = rest.substr(0, dot);
            s.second = rest.substr(dot + 1);
            if (!IsName(s.first))
                return Fail(error,
                            "bad selector " + quoted + ": expected button:METHOD or button:CLASS.METHOD");
        } else {
            s.second = rest;
        }
        if (!IsName(s.second))
            return Fail(error, "bad selector " + quoted + ": expected button:METHOD or button:CLASS.METHOD");
        return s;
    }
    s.kind = Kind::Path;
    s.first = text;
    if (text.empty()) return Fail(error, "empty selector");
    // "/A", "A/" and "A//B" would each contain an empty name.
    if (text.front() == '/' || text.back() == '/' || text.find("//") != std::string_view::npos)
        return Fail(error, "bad selector " + quoted + ": a path has a name between each '/'");
    return s;
}

std::string Selector::Text() const {
    switch (kind) {
        case Kind::Path:
            return first;
        case Kind::Tag:
            return "tag:" + first;
        case Kind::Type:
            return "type:" + first;
        case Kind::Field:
            return "field:" + first + "." + second + (index >= 0 ? "[" + std::to_string(index) + "]" : "");
        case Kind::Button:
            return "button:" + (first.empty() ? second : first + "." + second);
    }
    return first;
}

}  // namespace furrow
