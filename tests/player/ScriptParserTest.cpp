/*
 * Pins down the script language: which lines parse, what a bad line is told, and that a command's
 * printed form reads back as itself. ScriptParser::ParseLine yields a Command, a ScriptError, or
 * std::monostate for a line with nothing to run, and the tests ask which one the variant holds
 * before taking it out. ScriptParser::Parse turns a whole text into a Script, and Player::PlayText
 * puts the script's name and line number in front of an error. Two tables hold the bulk of the
 * cases, one of errors matched word for word and one of inputs paired with their canonical text.
 */
#include <gtest/gtest.h>

#include <variant>

#include "player/Player.hpp"
#include "player/ScriptParser.hpp"

namespace furrow {
namespace {

// One row of the error table: a line as a script would have it and the complete message it must
// give. Plain pointers are enough because the rows are built from string literals, which live as
// long as the program.
struct BadLine {
    const char* line;
    const char* message;
};

class ScriptParserBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLine, NamesTheProblem) {
    // The 7 is arbitrary. It must come back in the error, which shows that ParseLine reports the
    // number its caller passes and does not count lines itself.
    auto parsed = ScriptParser::ParseLine(GetParam().line, 7);
    // An ASSERT, since std::get below would throw std::bad_variant_access if the line had parsed
    // after all.
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << GetParam().line;
    EXPECT_EQ(std::get<ScriptError>(parsed).line, 7);
    EXPECT_EQ(std::get<ScriptError>(parsed).message, GetParam().message);
}

// Messages are compared whole, so new wording in the parser needs the same change here. They begin
// with the command's word, except for an unknown command and an unterminated quote. Several rows
// mark the edge of a range: "set k int" takes signed 32-bit values, so 99999999999 is refused,
// while "seed" takes unsigned ones, so -1 is. A speed of 0 is refused, but a wait is refused only
// below 0. "nan" does not count as a number, and a quoted "launch" is not the command launch.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ScriptParserBadLine,
    ::testing::Values(
        BadLine{"jump", "unknown command \"jump\""}, BadLine{"\"launch\"", "unknown command \"launch\""},
        BadLine{"launch now", "launch: unexpected \"now\""}, BadLine{"open", "open: missing SCENE"},
        BadLine{"wait", "wait: missing SECONDS"},
        BadLine{"wait soon", "wait: SECONDS must be a number, got \"soon\""},
        BadLine{"wait -1", "wait: SECONDS must not be negative, got -1"},
        BadLine{"wait nan", "wait: SECONDS must be a number, got \"nan\""},
        BadLine{"wait-frames 2.5", "wait-frames: N must be a whole number, got \"2.5\""},
        BadLine{"set k bool 1", "set: the type must be int, float or text, got \"bool\""},
        BadLine{"set k int 99999999999",
                "set: N must be between -2147483648 and 2147483647, got 99999999999"},
        BadLine{"set k float", "set: missing X"},
        BadLine{"seed -1", "seed: N must be between 0 and 4294967295, got -1"},
        BadLine{"tap", "tap: missing SELECTOR"},
        BadLine{"tap field:Hud",
                "tap: bad selector \"field:Hud\": expected field:CLASS.FIELD or field:CLASS.FIELD[N]"},
        BadLine{
            "tap field:Hud.List[x]",
            "tap: bad selector \"field:Hud.List[x]\": expected field:CLASS.FIELD or field:CLASS.FIELD[N]"},
        BadLine{"tap A//B", "tap: bad selector \"A//B\": a path has a name between each '/'"},
        BadLine{"tap button:",
                "tap: bad selector \"button:\": expected button:METHOD or button:CLASS.METHOD"},
        BadLine{"tap tag:", "tap: bad selector \"tag:\": expected tag:TAG"},
        BadLine{"tap \"HUD/Pause", "unterminated quote"}, BadLine{"tilt 1 2", "tilt: missing Z"},
        BadLine{"dropdown Quality", "dropdown: missing N"},
        BadLine{"drive", "drive: missing the word after drive"},
        BadLine{"drive to", "drive: missing SELECTOR"},
        BadLine{"drive to Zone speed 0", "drive: speed must be above 0, got 0"},
        BadLine{"drive to Zone fast", "drive: an option must be speed or timeout, got \"fast\""},
        BadLine{"drive throttle 2 for 1", "drive: T must be between -1 and 1, got 2"},
        BadLine{"drive throttle 1", "drive: missing \"for SECONDS\""},
        BadLine{"stop now", "stop: an option must be timeout, got \"now\""},
        BadLine{"video maybe", "video: the word after video must be ready, unready or result, got \"maybe\""},
        BadLine{"video result won", "video: the result must be finished, skipped or failed, got \"won\""},
        BadLine{"plugin-video show",
                "plugin-video: the word after plugin-video must be fill, nofill, watch or close-early, got "
                "\"show\""},
        BadLine{"interstitial", "interstitial: missing the word after interstitial"},
        BadLine{"native HUD", "native: missing METHOD"},
        BadLine{"native HUD Say a b", "native: unexpected \"b\""},
        BadLine{"expect", "expect: missing CONDITION"},
        BadLine{"expect sunny", "expect: unknown condition \"sunny\""},
        BadLine{"expect shown", "expect: missing SELECTOR"},
        BadLine{"expect shown A B", "expect: unexpected \"B\""},
        BadLine{"expect key v_Cash", "expect: key v_Cash: missing \"= VALUE\" or \"absent\""},
        BadLine{"expect key v_Cash = lots", "expect: VALUE must be a bare number or a quoted text, got lots"},
        BadLine{"expect fill Bar ~= 0.5", "expect: missing the word after ~= X"},
        BadLine{"expect fill Bar ~= 0.5 within -1",
                "expect: the tolerance must be a number not below 0, got \"-1\""},
        BadLine{"expect text Label \"x\"",
                "expect: the word after the selector must be =, contains, matches, ~=, >, >=, < or <=, got "
                "\"x\""},
        BadLine{"expect text Label matches \"(\"", "expect: bad regular expression \"(\""},
        BadLine{"expect exists", "expect: missing SELECTOR"},
        BadLine{"expect position Car = 1 2 3", "expect: the comparison must be ~=, got \"=\""},
        BadLine{"expect position Car ~= 1 2 within 1", "expect: Z must be a number, got \"within\""},
        BadLine{"expect angles Car ~= 1 2 3", "expect: missing the word after the values"},
        BadLine{"expect colour Fade ~= 0 0 0 within 0.1", "expect: A must be a number, got \"within\""},
        BadLine{"expect distance Car", "expect: missing SELECTOR"},
        BadLine{"expect distance Car Zone", "expect: missing the comparison"},
        BadLine{"expect enabled HUD/Cash",
                "expect: name a component: type:CLASS, field:CLASS.FIELD or PATH:TYPE, got \"HUD/Cash\""},
        BadLine{"expect enabled tag:Player",
                "expect: name a component: type:CLASS, field:CLASS.FIELD or PATH:TYPE, got \"tag:Player\""},
        BadLine{"expect texture Car \"Red\"", "expect: the word after the selector must be =, got \"Red\""},
        BadLine{"expect audio Offer", "expect: missing the word after the selector"},
        BadLine{"expect pitch Offer", "expect: missing the comparison"},
        BadLine{"expect clicks volume", "expect: missing the comparison"},
        BadLine{"expect count", "expect: missing what to count"},
        BadLine{"expect count taps = 1",
                "expect: what to count must be log, toast, url, click or note, got \"taps\""},
        BadLine{"expect count note ads = 1",
                "expect: the comparison must be =, ~=, >, >=, < or <=, got \"1\""},
        BadLine{"mark now", "mark: unexpected \"now\""},
        BadLine{"back-press 2", "back-press: unexpected \"2\""},
        BadLine{"expect clicks 3", "expect: the comparison must be =, ~=, >, >=, < or <=, got \"3\""},
        BadLine{"expect-not time-scale = fast", "expect-not: expected a number after =, got \"fast\""},
        BadLine{"wait-until shown A timeout soon",
                "wait-until: timeout must be a number not below 0, got \"soon\""},
        BadLine{"wait-until", "wait-until: missing CONDITION"},
        BadLine{"print", "print: missing SELECTOR, keys or ui"}));

// Parsing the canonical form of a line gives the same command back, so messages and the timeline can be
// pasted into scripts.
class ScriptParserCanonical : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ScriptParserCanonical, PrintsWhatReadsBack) {
    const auto [line, canonical] = GetParam();
    auto parsed = ScriptParser::ParseLine(line, 1);
    // The error text is read only once the assertion has failed, so std::get<ScriptError> is not
    // reached for a line that parsed.
    ASSERT_TRUE(std::holds_alternative<Command>(parsed))
        << line << ": " << std::get<ScriptError>(parsed).message;
    const std::string text = std::get<Command>(parsed).Text();
    // Quotes in the canonical form follow how the value is compared. In "expect text Label = 5"
    // the 5 is text and prints with quotes, while in "expect text ShowCult >= 50" the 50 is a
    // number and stays bare.
    EXPECT_EQ(text, canonical);
    // The printed form goes through the parser once more and must print unchanged. "drive to Zone
    // timeout 30 speed 15" first prints as "drive to Zone speed 15 timeout 30", and that text must
    // then give itself back.
    auto again = ScriptParser::ParseLine(text, 1);
    ASSERT_TRUE(std::holds_alternative<Command>(again)) << text;
    EXPECT_EQ(std::get<Command>(again).Text(), text);
}

// Rows whose halves differ show what printing evens out: outer spaces and a trailing comment go,
// +2.50 becomes 2.5, the options of "drive" take a fixed order, and a bare text such as Bob gains
// quotes. Other rows show what has to survive. The +12.4 in a position keeps its sign, a # inside
// quotes starts no comment, and a scene name without spaces stays bare. The quoted "keys" after
// print keeps its quotes, because without them the line would read back as the other command,
// print keys.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserCanonical,
    ::testing::Values(
        std::pair{"launch", "launch"},
        std::pair{"  open \"5Level 1\"   # the first level", "open \"5Level 1\""},
        std::pair{"set v_Cash int 5500", "set v_Cash int 5500"},
        std::pair{"set speed float +2.50", "set speed float 2.5"},
        std::pair{"set name text Bob", "set name text \"Bob\""},
        std::pair{"set quote text \"say \\\"hi\\\"\"", "set quote text \"say \\\"hi\\\"\""},
        std::pair{"clear-save", "clear-save"}, std::pair{"seed 42", "seed 42"},
        std::pair{"wait 1.5", "wait 1.5"}, std::pair{"wait-frames 3", "wait-frames 3"},
        std::pair{"wait-until shown HUD/PausePanel timeout 5", "wait-until shown HUD/PausePanel timeout 5"},
        std::pair{"wait-until scene 1MainMenu", "wait-until scene 1MainMenu"},
        std::pair{"tap button:FixtureHud.PauseFtn", "tap button:FixtureHud.PauseFtn"},
        std::pair{"tap \"Main Menu/Play\"", "tap \"Main Menu/Play\""},
        std::pair{"tap field:Hud.Buttons[2]", "tap field:Hud.Buttons[2]"}, std::pair{"back", "back"},
        std::pair{"tilt 0.5 0 -1", "tilt 0.5 0 -1"}, std::pair{"dropdown Quality 2", "dropdown Quality 2"},
        std::pair{"drive to Zone timeout 30 speed 15", "drive to Zone speed 15 timeout 30"},
        std::pair{"drive steer -0.5 throttle 1 for 2", "drive throttle 1 steer -0.5 for 2"},
        std::pair{"stop timeout 5", "stop timeout 5"}, std::pair{"video ready", "video ready"},
        std::pair{"video result skipped", "video result skipped"},
        std::pair{"plugin-video close-early", "plugin-video close-early"},
        std::pair{"interstitial nofill", "interstitial nofill"},
        std::pair{"native HUD OnNativeMessage \"hi there\"", "native HUD OnNativeMessage \"hi there\""},
        std::pair{"native HUD Ping", "native HUD Ping"},
        std::pair{"expect key v_Cash ~= 5 within 0.5", "expect key v_Cash ~= 5 within 0.5"},
        std::pair{"expect key name = \"Bob\"", "expect key name = \"Bob\""},
        std::pair{"expect key gone absent", "expect key gone absent"},
        std::pair{"expect-not text Label = \"a # b\"", "expect-not text Label = \"a # b\""},
        std::pair{"expect vehicle-speed > 2", "expect vehicle-speed > 2"},
        std::pair{"expect clicks >= 1", "expect clicks >= 1"},
        std::pair{"expect log \"Can not play a disabled audio source\"",
                  "expect log \"Can not play a disabled audio source\""},
        std::pair{"expect exists HUD/PausePanel", "expect exists HUD/PausePanel"},
        std::pair{"expect-not exists tag:Player", "expect-not exists tag:Player"},
        std::pair{"expect position Car ~= 3.1 0 +12.4 within 0.5",
                  "expect position Car ~= 3.1 0 +12.4 within 0.5"},
        std::pair{"expect distance Car Zone < 4", "expect distance Car Zone < 4"},
        std::pair{"expect angles Car ~= 0 90 0 within 1", "expect angles Car ~= 0 90 0 within 1"},
        std::pair{"expect enabled type:AudioSource", "expect enabled type:AudioSource"},
        std::pair{"expect enabled field:FixtureTimer.Bar", "expect enabled field:FixtureTimer.Bar"},
        std::pair{"expect enabled Offer:AudioSource", "expect enabled Offer:AudioSource"},
        std::pair{"expect text Label contains \"world\"", "expect text Label contains \"world\""},
        std::pair{"expect text Label matches \"^H.*d$\"", "expect text Label matches \"^H.*d$\""},
        std::pair{"expect text ShowCult >= 50", "expect text ShowCult >= 50"},
        std::pair{"expect text Label = 5", "expect text Label = \"5\""},
        std::pair{"expect colour Fade ~= 0 0 0 1 within 0.05", "expect colour Fade ~= 0 0 0 1 within 0.05"},
        std::pair{"expect alpha Fade < 0.1", "expect alpha Fade < 0.1"},
        std::pair{"expect texture Tractor/greenCar = GreenTractor",
                  "expect texture Tractor/greenCar = \"GreenTractor\""},
        std::pair{"expect audio Offer playing", "expect audio Offer playing"},
        std::pair{"expect pitch Offer ~= 1 within 0.1", "expect pitch Offer ~= 1 within 0.1"},
        std::pair{"expect source-volume ButtonClick = 0.05", "expect source-volume ButtonClick = 0.05"},
        std::pair{"expect clicks volume = 0.05", "expect clicks volume = 0.05"},
        std::pair{"expect count log \"paused\" = 1", "expect count log \"paused\" = 1"},
        std::pair{"expect count toast \"Well done!\" >= 1", "expect count toast \"Well done!\" >= 1"},
        std::pair{"expect count url x = 0", "expect count url \"x\" = 0"},
        std::pair{"expect count click < 3", "expect count click < 3"},
        std::pair{"expect count note ads \"interstitial shown\" = 2",
                  "expect count note ads \"interstitial shown\" = 2"},
        std::pair{"mark", "mark"}, std::pair{"back-press", "back-press"},
        std::pair{"back-release", "back-release"}, std::pair{"print \"keys\"", "print \"keys\""},
        std::pair{"print keys", "print keys"}, std::pair{"print ui", "print ui"}, std::pair{"quit", "quit"}));

// Such lines hold std::monostate and not an error, so a caller can tell a line to skip from a line
// to reject. A # opens a comment after leading spaces as well as in the first column.
TEST(ScriptParser, BlankAndCommentLinesAreNoCommands) {
    for (const char* line : {"", "   ", "\t", "# launch", "   # tap X"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ScriptParser::ParseLine(line, 1))) << line;
    }
}

TEST(ScriptParser, KeepsLineNumbersOfEveryCommand) {
    auto parsed = ScriptParser::Parse("# intro\nlaunch\n\nwait 1\r\n  expect scene Boot\n", "x.play");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    const Script& s = std::get<Script>(parsed);
    // Indexing below would run past the end of a shorter list, hence the ASSERT. The final newline
    // must not add a fourth command.
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[1].line, 4);
    EXPECT_EQ(s.commands[2].line, 5);
    // The name comes out clean although its line is indented.
    EXPECT_EQ(s.commands[2].condition.name, "Boot");
}

TEST(ScriptParser, StopsAtTheFirstBadLineWithFileAndLine) {
    const PlayResult r = Player::PlayText("levels/one.play", "launch\nwait 1\ntap\nfly\n", {}, std::cout);
    // A script that does not parse gives 2, which sets it apart from one that ran and failed an
    // expectation, where the exit code is 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.message, "levels/one.play:3: tap: missing SELECTOR");
}

TEST(ScriptParser, ReadsTheParts) {
    // Two trailing numbers with different owners: "within 0.05" belongs to the comparison and must
    // land in condition.number, while "timeout 9" belongs to the wait and must land in the command
    // itself.
    auto parsed = ScriptParser::ParseLine("wait-until fill Timer/Bar ~= 0.25 within 0.05 timeout 9", 1);
    ASSERT_TRUE(std::holds_alternative<Command>(parsed));
    const Command& c = std::get<Command>(parsed);
    EXPECT_EQ(c.kind, Command::Kind::WaitUntil);
    EXPECT_DOUBLE_EQ(c.timeout, 9);
    EXPECT_EQ(c.condition.kind, Condition::Kind::Fill);
    // The slash stays in the selector as written; the path is looked up in a scene only when the
    // command runs.
    EXPECT_EQ(c.condition.selector.first, "Timer/Bar");
    // "~=" reads as Near, which goes with a tolerance. Leave out the "within" and the parser
    // refuses the line, as the row "expect fill Bar ~= 0.5" in the error table shows.
    EXPECT_EQ(c.condition.number.op, NumberTest::Op::Near);
    EXPECT_DOUBLE_EQ(c.condition.number.value, 0.25);
    EXPECT_DOUBLE_EQ(c.condition.number.tolerance, 0.05);
}

TEST(ScriptParser, AQuotedTimeoutIsPartOfTheCondition) {
    // Only a bare trailing `timeout N` is the wait's own option.
    auto parsed = ScriptParser::ParseLine("wait-until toast \"timeout\"", 1);
    // The text sought is the word timeout itself, and it stands last on the line. Once the line is
    // split into words it looks just like the option, so the parser has to remember that it was
    // quoted.
    ASSERT_TRUE(std::holds_alternative<Command>(parsed));
    EXPECT_EQ(std::get<Command>(parsed).condition.text, "timeout");
    // With no option of its own on the line, the wait keeps the default limit.
    EXPECT_DOUBLE_EQ(std::get<Command>(parsed).timeout, Command::kDefaultTimeout);
}

}  // namespace
}  // namespace furrow
