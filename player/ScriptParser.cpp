/*
 * Turns script text into commands and stops at the first line it refuses, so a bad script yields
 * no Script at all. Parse cuts the text at newlines and gives each line to ParseLine, which splits
 * it into tokens and lets ReadCommand choose by the first word. The reading functions share one
 * Reader that moves forward token by token, so the order of their calls is the grammar. Any of
 * them can throw BadLine, which ParseLine turns into a ScriptError with the line number. Ranges,
 * signs and regular expressions are checked here, and ScriptRunner casts and indexes on the
 * strength of that.
 */
#include "player/ScriptParser.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "player/ScriptText.hpp"
#include "player/TextPattern.hpp"

namespace furrow {

namespace {

// One word of a line with its quotes and escapes already resolved. The flag keeps what the text
// alone no longer shows: whether it was written in quotes.
struct Token {
    std::string text;
    // Keywords and numbers are accepted only from bare tokens, so "5" in quotes is a text and 5 is
    // a number.
    bool quoted = false;
};

// Raised inside this file only, turned into a ScriptError by ParseLine.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Cuts a line into bare words and quoted texts. A quote ends a bare word without needing a space,
// so ab"cd" gives the two tokens ab and cd. An empty pair of quotes still gives a token with empty
// text, while a blank or comment line gives none.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a space, so lines from a file with CRLF endings read the
        // same as others.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '#') {
            // The rest of the line is a comment. A # inside quotes never gets here because the
            // quoted branch consumes it.
            break;
        } else if (c == '"') {
            Token t{{}, true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else if (d == '\\' && i < line.size() && line[i] == 'n') {
                    t.text += '\n';
                    ++i;
                } else {
                    t.text += d;
                }
            }
            // A text cannot run on to the next line, since Parse hands over one line at a time.
            if (!closed) throw BadLine("unterminated quote");
            out.push_back(std::move(t));
        } else {
            Token t;
            // The outer loop has ruled out a space, # or quote at this position, so at least one
            // character is taken and the loop always advances.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '\n' && line[i] != '#' && line[i] != '"')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return out;
}

// Quotes the token for an error message, so that an empty text or one with spaces can be seen.
std::string Shown(const Token& t) { return ScriptText::Quote(t.text); }

// Reads a number only if it fills the whole text: "2.5" gives 2.5, "2.5s" gives nothing. The
// leading plus is removed by hand because from_chars does not accept one.
std::optional<double> ToNumber(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", which would slip through the range checks or make
    // every comparison odd, so only finite values pass.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// As ToNumber, but for whole numbers: "5.0" is refused because reading stops at the point, and a
// value too large for long long is refused through the error code.
std::optional<long long> ToInteger(std::string_view s) {
    if (s.starts_with('+')) s.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The tokens of one line after the command word, read left to right.
class Reader {
public:
    // The command word itself stays in the vector, and `start` points past it. It must not exceed
    // the number of tokens, or Left would wrap around.
    Reader(std::vector<Token> tokens, std::size_t start, std::string command)
        : tokens_(std::move(tokens)), pos_(start), command_(std::move(command)) {}

    [[noreturn]] void Fail(const std::string& message) const { throw BadLine(command_ + ": " + message); }

    // Every read goes through Next, which checks this first, so pos_ never passes the end.
    bool AtEnd() const { return pos_ >= tokens_.size(); }
    std::size_t Left() const { return tokens_.size() - pos_; }
    // Needs a token to be left; callers check AtEnd before they peek.
    const Token& Peek() const { return tokens_[pos_]; }
    bool PeekKeyword(std::string_view kw) const { return !AtEnd() && !Peek().quoted && Peek().text == kw; }

    // Takes the next token or fails with the given name of what was expected. The reference points
    // into tokens_ and stays valid while that vector keeps its elements.
    const Token& Next(const char* what) {
        if (AtEnd()) Fail(std::string("missing ") + what);
        return tokens_[pos_++];
    }
    std::string Text(const char* what) { return Next(what).text; }
    // Takes a bare word that must be one of `allowed`. A quoted token is refused even when its
    // text matches. Fail does not return, so no return is needed at the end.
    std::string Keyword(const char* what, std::initializer_list<std::string_view> allowed) {
        const Token& t = Next(what);
        if (!t.quoted) {
            for (std::string_view a : allowed) {
                if (t.text == a) return t.text;
            }
        }
        std::string list;
        std::size_t n = 0;
        for (std::string_view a : allowed) {
            // Puts " or " before the last word and commas before the others: int, float, text
            // becomes "int, float or text".
            if (n > 0) list += (n + 1 == allowed.size()) ? " or " : ", ";
            list += a;
            ++n;
        }
        Fail(std::string(what) + " must be " + list + ", got " + Shown(t));
    }
    double Number(const char* what) {
        const Token& t = Next(what);
        // A quoted token is refused even if its text would read as a number.
        const auto v = t.quoted ? std::nullopt : ToNumber(t.text);
        if (!v) Fail(std::string(what) + " must be a number, got " + Shown(t));
        return *v;
    }
    double Seconds(const char* what) {
        const double v = Number(what);
        if (v < 0) Fail(std::string(what) + " must not be negative, got " + ScriptText::Number(v));
        return v;
    }
    long long Integer(const char* what, long long lo, long long hi) {
        const Token& t = Next(what);
        const auto v = t.quoted ? std::nullopt : ToInteger(t.text);
        if (!v) Fail(std::string(what) + " must be a whole number, got " + Shown(t));
        // Both bounds are allowed values. The check works on long long, so 3000000000 is reported
        // as out of range for an int instead of being cut down later by a cast.
        if (*v < lo || *v > hi)
            Fail(std::string(what) + " must be between " + std::to_string(lo) + " and " + std::to_string(hi) +
                 ", got " + t.text);
        return *v;
    }
    Selector Select() {
        const Token& t = Next("SELECTOR");
        std::string error;
        // Quoted tokens are welcome here, which lets a selector contain spaces or a #. The reason
        // for a refusal comes from Selector itself.
        auto s = Selector::Parse(t.text, &error);
        if (!s) Fail(error);
        return *s;
    }
    // Called once everything expected has been read, so that extra words are an error and not
    // silently ignored.
    void End() const {
        if (!AtEnd()) Fail("unexpected " + Shown(Peek()));
    }
    // Drops a trailing bare `KEYWORD VALUE` pair and returns its value token.
    std::optional<Token> TakeTrailing(std::string_view keyword) {
        // Looks at the last two tokens and requires both to be unread. For `wait-until shown X
        // timeout 5` it cuts off `timeout 5` and leaves `shown X`. The keyword must be bare, so a
        // quoted "timeout" remains part of the condition.
        if (Left() >= 2 && !tokens_[tokens_.size() - 2].quoted &&
            tokens_[tokens_.size() - 2].text == keyword) {
            Token value = tokens_.back();
            tokens_.resize(tokens_.size() - 2);
            return value;
        }
        return std::nullopt;
    }

private:
    std::vector<Token> tokens_;
    // Index of the next unread token.
    std::size_t pos_;
    std::string command_;
};

// Reads a comparison such as `>= 5` or `~= 5 within 0.1`. Only ~= takes a tolerance, and it must
// have one.
NumberTest ReadNumberTest(Reader& r) {
    NumberTest n;
    const std::string op = r.Keyword("the comparison", {"=", "~=", ">", ">=", "<", "<="});
    const Token& v = r.Next("a number");
    const auto value = v.quoted ? std::nullopt : ToNumber(v.text);
    if (!value) r.Fail("expected a number after " + op + ", got " + Shown(v));
    n.value = *value;
    // The number is also kept as it was written, beside its value.
    n.valueText = v.text;
    if (op == "=") {
        n.op = NumberTest::Op::Equal;
    } else if (op == "~=") {
        n.op = NumberTest::Op::Near;
        r.Keyword("the word after ~= X", {"within"});
        const Token& d = r.Next("the tolerance");
        const auto tol = d.quoted ? std::nullopt : ToNumber(d.text);
        if (!tol || *tol < 0) r.Fail("the tolerance must be a number not below 0, got " + Shown(d));
        n.tolerance = *tol;
        n.toleranceText = d.text;
    } else {
        // Keyword let only the six operators through and = and ~= are handled above, so the last
        // arm can only be <=.
        n.op = op == ">"    ? NumberTest::Op::Greater
               : op == ">=" ? NumberTest::Op::GreaterEqual
               : op == "<"  ? NumberTest::Op::Less
                            : NumberTest::Op::LessEqual;
    }
    return n;
}

// "~= X Y Z within D": the values into c.values, the tolerance into c.number.
void ReadValues(Reader& r, Condition& c, std::initializer_list<const char*> names) {
    // Reads one number per entry of `names`, in that order. The runner indexes c.values without
    // checking its size, so the count given here must match what it reads: three for position and
    // angles, four for colour.
    r.Keyword("the comparison", {"~="});
    for (const char* name : names) {
        const Token& t = r.Next(name);
        const auto v = t.quoted ? std::nullopt : ToNumber(t.text);
        if (!v) r.Fail(std::string(name) + " must be a number, got " + Shown(t));
        c.values.push_back(*v);
        // Kept in step with c.values, one written form for each number.
        c.valuesText.push_back(t.text);
    }
    r.Keyword("the word after the values", {"within"});
    const Token& d = r.Next("the tolerance");
    const auto tol = d.quoted ? std::nullopt : ToNumber(d.text);
    if (!tol || *tol < 0) r.Fail("the tolerance must be a number not below 0, got " + Shown(d));
    c.number.op = NumberTest::Op::Near;
    c.number.tolerance = *tol;
    c.number.toleranceText = d.text;
}

// Reads a whole condition to the end of the line. It serves wait-until, expect and expect-not, and
// each branch sets the kind together with just the fields that kind needs.
Condition ReadCondition(Reader& r) {
    using K = Condition::Kind;
    Condition c;
    const Token& word = r.Next("CONDITION");
    const std::string& w = word.text;
    // For the conditions that are nothing more than a word and a selector.
    auto selectorOnly = [&](K k) {
        c.kind = k;
        c.selector = r.Select();
    };
    if (word.quoted) {
        r.Fail("unknown condition " + Shown(word));
    } else if (w == "shown") {
        selectorOnly(K::Shown);
    } else if (w == "hidden") {
        selectorOnly(K::Hidden);
    } else if (w == "self-active") {
        selectorOnly(K::SelfActive);
    } else if (w == "interactable") {
        selectorOnly(K::Interactable);
    } else if (w == "current-vehicle") {
        selectorOnly(K::CurrentVehicle);
    } else if (w == "scene") {
        c.kind = K::Scene;
        c.name = r.Text("NAME");
    } else if (w == "key") {
        c.name = r.Text("KEY");
        if (r.PeekKeyword("absent")) {
            r.Next("absent");
            c.kind = K::KeyAbsent;
        } else if (r.PeekKeyword("=") && r.Left() >= 2) {
            // At least two tokens are left here, the = and its value. A lone = goes to
            // ReadNumberTest below, which reports the missing number.
            c.kind = K::Key;
            r.Next("=");
            const Token& v = r.Next("VALUE");
            // The quotes decide the type compared: `key K = "5"` asks for a stored text, `key K =
            // 5` for a stored number.
            if (v.quoted) {
                c.isText = true;
                c.text = v.text;
            } else {
                const auto num = ToNumber(v.text);
                if (!num) r.Fail("VALUE must be a bare number or a quoted text, got " + v.text);
                c.number.op = NumberTest::Op::Equal;
                c.number.value = *num;
                c.number.valueText = v.text;
            }
        } else {
            if (r.AtEnd()) r.Fail("key " + c.name + ": missing \"= VALUE\" or \"absent\"");
            c.kind = K::Key;
            // The other comparisons only make sense for numbers, so no quoted value is possible
            // here.
            c.number = ReadNumberTest(r);
        }
    } else if (w == "text") {
        c.selector = r.Select();
        if (r.PeekKeyword("=") || r.PeekKeyword("contains") || r.PeekKeyword("matches")) {
            const std::string how = r.Text("the word after the selector");
            // After = the value is compared as text even when it is bare, so `text X = 5` wants
            // exactly the text 5 and a label of "5.0" does not match.
            c.kind = how == "=" ? K::Text : how == "contains" ? K::TextContains : K::TextMatches;
            c.text = r.Text("TEXT");
            // Tested while parsing, so that a bad pattern is reported with its script line before
            // anything is run.
            if (c.kind == K::TextMatches && !TextPattern::Valid(c.text))
                r.Fail("bad regular expression " + ScriptText::Quote(c.text));
        } else {
            if (r.AtEnd() || !(r.PeekKeyword("~=") || r.PeekKeyword(">") || r.PeekKeyword(">=") ||
                               r.PeekKeyword("<") || r.PeekKeyword("<=")))
                r.Fail("the word after the selector must be =, contains, matches, ~=, >, >=, < or <=, got " +
                       (r.AtEnd() ? std::string("nothing") : Shown(r.Peek())));
            // ReadNumberTest would also accept =, but the branch above has already claimed it for
            // text.
            c.kind = K::TextNumber;
            c.number = ReadNumberTest(r);
        }
    } else if (w == "exists") {
        selectorOnly(K::Exists);
    } else if (w == "enabled") {
        selectorOnly(K::Enabled);
        const Selector::Kind k = c.selector.kind;
        // A plain object path names no component whose flag could be read. The colon demanded here
        // is what the runner's NamedComponent splits the path at.
        if (!(k == Selector::Kind::Type || k == Selector::Kind::Field ||
              (k == Selector::Kind::Path && c.selector.first.find(':') != std::string::npos)))
            r.Fail("name a component: type:CLASS, field:CLASS.FIELD or PATH:TYPE, got " +
                   ScriptText::Quote(c.selector.Text()));
    } else if (w == "position" || w == "angles") {
        c.kind = w == "position" ? K::Position : K::Angles;
        c.selector = r.Select();
        ReadValues(r, c, {"X", "Y", "Z"});
    } else if (w == "colour") {
        c.kind = K::Colour;
        c.selector = r.Select();
        ReadValues(r, c, {"R", "G", "B", "A"});
    } else if (w == "distance") {
        c.kind = K::Distance;
        c.selector = r.Select();
        c.other = r.Select();
        c.number = ReadNumberTest(r);
    } else if (w == "alpha" || w == "pitch" || w == "source-volume") {
        c.kind = w == "alpha" ? K::Alpha : w == "pitch" ? K::Pitch : K::SourceVolume;
        c.selector = r.Select();
        c.number = ReadNumberTest(r);
    } else if (w == "texture") {
        c.kind = K::Texture;
        c.selector = r.Select();
        r.Keyword("the word after the selector", {"="});
        c.text = r.Text("NAME");
    } else if (w == "audio") {
        c.kind = K::AudioPlaying;
        c.selector = r.Select();
        r.Keyword("the word after the selector", {"playing"});
    } else if (w == "count") {
        c.kind = K::Count;
        const std::string what = r.Keyword("what to count", {"log", "toast", "url", "click", "note"});
        c.counted = what == "log"     ? Condition::Counted::Log
                    : what == "toast" ? Condition::Counted::Toast
                    : what == "url"   ? Condition::Counted::Url
                    : what == "click" ? Condition::Counted::Click
                                      : Condition::Counted::Note;
        // The order on the line is category, text, comparison. Notes have all three, clicks only
        // the comparison, the others text and comparison.
        if (c.counted == Condition::Counted::Note) c.name = r.Text("CATEGORY");
        if (c.counted != Condition::Counted::Click) c.text = r.Text("TEXT");
        c.number = ReadNumberTest(r);
    } else if (w == "value") {
        c.kind = K::Value;
        c.selector = r.Select();
        c.number = ReadNumberTest(r);
    } else if (w == "note" || w == "note-count") {
        c.kind = w == "note" ? K::Note : K::NoteCount;
        c.name = r.Text("CATEGORY");
        c.text = r.Text("TEXT");
        if (c.kind == K::NoteCount) c.number = ReadNumberTest(r);
    } else if (w == "fill") {
        c.kind = K::Fill;
        c.selector = r.Select();
        c.number = ReadNumberTest(r);
    } else if (w == "clicks" && r.PeekKeyword("volume")) {
        // This branch has to stand before the one for plain `clicks`, which would take the word
        // volume for a comparison and refuse it.
        r.Next("volume");
        c.kind = K::ClickVolume;
        c.number = ReadNumberTest(r);
    } else if (w == "time-scale" || w == "volume" || w == "vehicle-speed" || w == "clicks") {
        c.kind = w == "time-scale" ? K::TimeScale
                 : w == "volume"   ? K::Volume
                 : w == "clicks"   ? K::Clicks
                                   : K::VehicleSpeed;
        c.number = ReadNumberTest(r);
    } else if (w == "toast" || w == "url" || w == "log") {
        c.kind = w == "toast" ? K::Toast : w == "url" ? K::Url : K::Log;
        c.text = r.Text("TEXT");
    } else {
        r.Fail("unknown condition " + Shown(word));
    }
    // Covers every branch above, so none of them has to check for leftover words.
    r.End();
    return c;
}

// Works on a token that TakeTrailing has already removed, so the Reader serves only to put the
// command's name in the message.
double TimeoutValue(Reader& r, const Token& t) {
    const auto v = t.quoted ? std::nullopt : ToNumber(t.text);
    if (!v || *v < 0) r.Fail("timeout must be a number not below 0, got " + Shown(t));
    return *v;
}

// Needs at least one token, which ParseLine ensures. Each branch reads its arguments in the order
// they stand on the line.
Command ReadCommand(std::vector<Token> tokens) {
    using K = Command::Kind;
    Command c;
    // A copy, because the vector is moved into the Reader on the next line while `w` goes on
    // referring to this text.
    const Token head = tokens.front();
    Reader r(std::move(tokens), 1, head.text);
    const std::string& w = head.text;
    constexpr long long kIntMax = std::numeric_limits<int>::max();
    constexpr long long kIntMin = std::numeric_limits<int>::min();

    if (head.quoted) {
        throw BadLine("unknown command " + Shown(head));
    } else if (w == "launch") {
        c.kind = K::Launch;
    } else if (w == "open") {
        c.kind = K::Open;
        c.name = r.Text("SCENE");
    } else if (w == "set") {
        c.name = r.Text("KEY");
        const std::string type = r.Keyword("the type", {"int", "float", "text"});
        if (type == "int") {
            c.kind = K::SetInt;
            c.integer = r.Integer("N", kIntMin, kIntMax);
        } else if (type == "float") {
            c.kind = K::SetFloat;
            c.number = r.Number("X");
        } else {
            c.kind = K::SetText;
            c.text = r.Text("TEXT");
        }
    } else if (w == "clear-save") {
        c.kind = K::ClearSave;
    } else if (w == "seed") {
        c.kind = K::Seed;
        // The range is that of the 32-bit unsigned seed the runner casts it to, 0 to 4294967295.
        c.integer = r.Integer("N", 0, std::numeric_limits<std::uint32_t>::max());
    } else if (w == "wait") {
        c.kind = K::Wait;
        c.number = r.Seconds("SECONDS");
    } else if (w == "wait-frames") {
        c.kind = K::WaitFrames;
        c.integer = r.Integer("N", 0, kIntMax);
    } else if (w == "wait-until") {
        c.kind = K::WaitUntil;
        // The timeout stands at the end of the line, so it is cut off before the condition is
        // read; otherwise ReadCondition would refuse it as an unexpected word. Without one,
        // c.timeout keeps the value Command starts with.
        if (auto t = r.TakeTrailing("timeout")) c.timeout = TimeoutValue(r, *t);
        c.condition = ReadCondition(r);
        // ReadCondition has already refused anything left over.
        return c;
    } else if (w == "tap") {
        c.kind = K::Tap;
        c.selector = r.Select();
    } else if (w == "back") {
        c.kind = K::Back;
    } else if (w == "back-press") {
        c.kind = K::BackPress;
    } else if (w == "back-release") {
        c.kind = K::BackRelease;
    } else if (w == "mark") {
        c.kind = K::Mark;
    } else if (w == "tilt") {
        c.kind = K::Tilt;
        c.x = static_cast<float>(r.Number("X"));
        c.y = static_cast<float>(r.Number("Y"));
        c.z = static_cast<float>(r.Number("Z"));
    } else if (w == "dropdown") {
        c.kind = K::Dropdown;
        c.selector = r.Select();
        c.integer = r.Integer("N", 0, kIntMax);
    } else if (w == "drive") {
        const std::string mode = r.Keyword("the word after drive", {"to", "throttle", "steer", "brake"});
        if (mode == "to") {
            c.kind = K::DriveTo;
            c.selector = r.Select();
            // Set first, so that a `speed` option can replace it.
            c.number = Command::kDefaultDriveSpeed;
            // The options may come in either order, and a repeated one replaces the earlier value.
            while (!r.AtEnd()) {
                const std::string opt = r.Keyword("an option", {"speed", "timeout"});
                if (opt == "speed") {
                    c.number = r.Number("KMH");
                    if (c.number <= 0) r.Fail("speed must be above 0, got " + ScriptText::Number(c.number));
                } else {
                    c.timeout = r.Seconds("SECONDS");
                }
            }
        } else {
            c.kind = K::Drive;
            // The duration is compulsory, and 0 is a valid duration, so a flag records that it was
            // given.
            bool haveFor = false;
            // The word after `drive` is already the first input. Starting the loop with it lets
            // one piece of code read first and later inputs.
            std::string opt = mode;
            while (true) {
                auto input = [&](const char* what, float lo) {
                    const double v = r.Number(what);
                    // Throttle and steer run from -1 to 1, brake from 0 to 1, with the ends
                    // included.
                    if (v < lo || v > 1)
                        r.Fail(std::string(what) + " must be between " + ScriptText::Number(lo) +
                               " and 1, got " + ScriptText::Number(v));
                    return static_cast<float>(v);
                };
                if (opt == "throttle")
                    c.x = input("T", -1);
                else if (opt == "steer")
                    c.y = input("S", -1);
                else if (opt == "brake")
                    c.z = input("B", 0);
                else {
                    // Only `for` is left here, and not on the first round, since the first word
                    // cannot be `for`. For `drive throttle 1 steer -0.5 for 3` the result is x 1,
                    // y -0.5 and number 3.
                    c.number = r.Seconds("SECONDS");
                    haveFor = true;
                }
                // Checked after each pair, so `for` need not come last.
                if (r.AtEnd()) break;
                opt = r.Keyword("an option", {"throttle", "steer", "brake", "for"});
            }
            if (!haveFor) r.Fail("missing \"for SECONDS\"");
        }
    } else if (w == "stop") {
        c.kind = K::Stop;
        if (!r.AtEnd()) {
            r.Keyword("an option", {"timeout"});
            c.timeout = r.Seconds("SECONDS");
        }
    } else if (w == "video") {
        const std::string what = r.Keyword("the word after video", {"ready", "unready", "result"});
        if (what == "result") {
            c.kind = K::VideoResult;
            const std::string res = r.Keyword("the result", {"finished", "skipped", "failed"});
            c.adResult = res == "finished"  ? Command::AdResult::Finished
                         : res == "skipped" ? Command::AdResult::Skipped
                                            : Command::AdResult::Failed;
        } else {
            c.kind = K::VideoReady;
            c.flag = what == "ready";
        }
    } else if (w == "plugin-video") {
        const std::string what =
            r.Keyword("the word after plugin-video", {"fill", "nofill", "watch", "close-early"});
        c.kind = (what == "fill" || what == "nofill") ? K::PluginVideoFill : K::PluginVideoWatch;
        // One flag serves both kinds: true for fill and watch, false for nofill and close-early.
        c.flag = what == "fill" || what == "watch";
    } else if (w == "interstitial") {
        c.kind = K::InterstitialFill;
        c.flag = r.Keyword("the word after interstitial", {"fill", "nofill"}) == "fill";
    } else if (w == "native") {
        c.kind = K::Native;
        c.name = r.Text("OBJECT");
        c.method = r.Text("METHOD");
        // Without the argument c.text stays unset, which differs from an empty text given as "".
        if (!r.AtEnd()) c.text = r.Text("ARG");
    } else if (w == "expect" || w == "expect-not") {
        c.kind = w == "expect" ? K::Expect : K::ExpectNot;
        c.condition = ReadCondition(r);
        return c;
    } else if (w == "print") {
        const Token& t = r.Next("SELECTOR, keys or ui");
        // Bare `keys` and `ui` are taken as words of the language. In quotes they are read as
        // selectors.
        if (!t.quoted && t.text == "keys") {
            c.kind = K::PrintKeys;
        } else if (!t.quoted && t.text == "ui") {
            c.kind = K::PrintUi;
        } else {
            c.kind = K::Print;
            std::string error;
            auto s = Selector::Parse(t.text, &error);
            if (!s) r.Fail(error);
            c.selector = *s;
        }
    } else if (w == "quit") {
        c.kind = K::Quit;
    } else {
        throw BadLine("unknown command " + Shown(head));
    }
    r.End();
    return c;
}

}  // namespace

// The one place where BadLine is caught, so the functions below can fail at any depth without
// passing errors back. Other exceptions go on to the caller.
std::variant<std::monostate, Command, ScriptError> ScriptParser::ParseLine(std::string_view line,
                                                                           int lineNumber) {
    try {
        std::vector<Token> tokens = Tokenize(line);
        // Tested on the tokens and not on the raw line, so a line with just spaces or a comment
        // also counts as blank.
        if (tokens.empty()) return std::monostate{};
        Command c = ReadCommand(std::move(tokens));
        c.line = lineNumber;
        return c;
    } catch (const BadLine& e) {
        return ScriptError{lineNumber, e.what()};
    }
}

// Numbers lines from 1 and counts blank and comment lines too, so the numbers match those of an
// editor.
std::variant<Script, ScriptError> ScriptParser::Parse(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= an empty text still makes one pass, and so does the empty rest after a final
    // newline. Both are blank lines and add no command.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        auto parsed = ParseLine(text.substr(start, end - start), lineNumber);
        // Commands read so far are dropped with the local Script.
        if (auto* err = std::get_if<ScriptError>(&parsed)) return *err;
        if (auto* cmd = std::get_if<Command>(&parsed)) script.commands.push_back(std::move(*cmd));
        // No newline lies at text.size(), so this is true just when none was found and the last
        // line has been read.
        if (end == text.size()) break;
        start = end + 1;
    }
    return script;
}

}  // namespace furrow
