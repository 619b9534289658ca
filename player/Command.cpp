/*
 * Turns a parsed command back into its script line and tells which commands count as player input.
 * Text picks the wording by kind and reads just the fields that kind uses, leaving selectors and
 * conditions to their own Text and the quoting and number format to ScriptText. Optional parts are
 * written only when they differ from their defaults.
 */
#include "player/Command.hpp"

#include "player/ScriptText.hpp"

namespace furrow {

std::string Command::Text() const {
    using T = ScriptText;
    // Built up front for the several kinds that take a selector; the other kinds ignore it.
    const std::string sel = T::Word(selector.Text());
    switch (kind) {
        case Kind::Launch:
            return "launch";
        case Kind::Open:
            return "open " + T::Word(name);
        case Kind::SetInt:
            return "set " + T::Word(name) + " int " + std::to_string(integer);
        case Kind::SetFloat:
            return "set " + T::Word(name) + " float " + T::Number(number);
        case Kind::SetText:
            // A missing text is written as an empty quoted one, so the line keeps its last
            // argument.
            return "set " + T::Word(name) + " text " + T::Quote(text.value_or(""));
        case Kind::ClearSave:
            return "clear-save";
        case Kind::Seed:
            return "seed " + std::to_string(integer);
        case Kind::Wait:
            return "wait " + T::Number(number);
        case Kind::WaitFrames:
            return "wait-frames " + std::to_string(integer);
        case Kind::WaitUntil:
            // The default of 60 is left out, so a timeout written out as 60 disappears from the
            // echoed line without changing its meaning.
            return "wait-until " + condition.Text() +
                   (timeout != kDefaultTimeout ? " timeout " + T::Number(timeout) : std::string());
        case Kind::Tap:
            return "tap " + sel;
        case Kind::Back:
            return "back";
        case Kind::BackPress:
            return "back-press";
        case Kind::BackRelease:
            return "back-release";
        case Kind::Mark:
            return "mark";
        case Kind::Tilt:
            return "tilt " + T::Number(x) + " " + T::Number(y) + " " + T::Number(z);
        case Kind::Dropdown:
            return "dropdown " + sel + " " + std::to_string(integer);
        // Speed and timeout are tested separately, so either can appear alone, with speed first
        // when both do.
        case Kind::DriveTo: {
            std::string s = "drive to " + sel;
            if (number != kDefaultDriveSpeed) s += " speed " + T::Number(number);
            if (timeout != kDefaultTimeout) s += " timeout " + T::Number(timeout);
            return s;
        }
        // Here x is the throttle, y the steering, z the brake and number the seconds. The brake is
        // dropped at 0, while throttle and steer are written even at 0.
        case Kind::Drive: {
            std::string s = "drive throttle " + T::Number(x) + " steer " + T::Number(y);
            if (z != 0) s += " brake " + T::Number(z);
            return s + " for " + T::Number(number);
        }
        case Kind::Stop:
            return timeout != kDefaultTimeout ? "stop timeout " + T::Number(timeout) : "stop";
        case Kind::VideoReady:
            return flag ? "video ready" : "video unready";
        case Kind::VideoResult:
            // Each known result returns from the inner switch; the bare line after it is reached
            // only by a value outside the enum.
            switch (adResult) {
                case AdResult::Finished:
                    return "video result finished";
                case AdResult::Skipped:
                    return "video result skipped";
                case AdResult::Failed:
                    return "video result failed";
            }
            return "video result";
        case Kind::PluginVideoFill:
            return flag ? "plugin-video fill" : "plugin-video nofill";
        case Kind::PluginVideoWatch:
            return flag ? "plugin-video watch" : "plugin-video close-early";
        case Kind::InterstitialFill:
            return flag ? "interstitial fill" : "interstitial nofill";
        case Kind::Native:
            // Tests whether an argument was given, not whether it has characters: an empty
            // argument is still written in quotes.
            return "native " + T::Word(name) + " " + T::Word(method) +
                   (text ? " " + T::Quote(*text) : std::string());
        case Kind::Expect:
            return "expect " + condition.Text();
        case Kind::ExpectNot:
            return "expect-not " + condition.Text();
        case Kind::Print:
            // A path selector whose first part is keys or ui is put in quotes, to keep it apart
            // from the print keys and print ui commands below.
            return "print " + (selector.kind == Selector::Kind::Path &&
                                       (selector.first == "keys" || selector.first == "ui")
                                   ? T::Quote(selector.first)
                                   : sel);
        case Kind::PrintKeys:
            return "print keys";
        case Kind::PrintUi:
            return "print ui";
        case Kind::Quit:
            return "quit";
    }
    return {};
}

// Lists the input kinds by name, so a new kind counts as no input until it is added here. Setup,
// waiting, checking and printing commands fall to the default.
bool Command::IsInput() const {
    switch (kind) {
        case Kind::Tap:
        case Kind::Back:
        case Kind::BackPress:
        case Kind::BackRelease:
        case Kind::Tilt:
        case Kind::Dropdown:
        case Kind::DriveTo:
        case Kind::Drive:
        case Kind::Stop:
        case Kind::VideoReady:
        case Kind::VideoResult:
        case Kind::PluginVideoFill:
        case Kind::PluginVideoWatch:
        case Kind::InterstitialFill:
        case Kind::Native:
            return true;
        default:
            return false;
    }
}

}  // namespace furrow
