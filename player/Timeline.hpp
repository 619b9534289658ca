#pragma once
#include <fmt/format.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

class Trace;
struct TraceEvent;

// Prints one line per observable effect, "12.367 shown HUD/PausePanel", on the scaled game clock.
// The same script and seed print the same lines byte for byte.
class Timeline {
public:
    enum class Mode {
        None,   // prints nothing
        Brief,  // leaves out audio other than clicks, writes that change nothing and the vehicle kit's notes
        Full,   // every trace event
    };
    static std::optional<Mode> ParseMode(std::string_view s);

    Timeline(Mode mode, std::ostream& out);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    void Attach(Trace& trace);
    void Detach();
    Mode mode() const { return mode_; }

    // The player's own lines (taps, keys, quit), at game time `time`.
    void Line(double time, std::string_view text);
    // The text of an event's line without its time, or nothing when `mode` leaves it out.
    static std::optional<std::string> Format(const TraceEvent& e, Mode mode);

private:
    void OnEvent(const TraceEvent& e);

    Mode mode_;
    std::ostream& out_;
    Trace* trace_ = nullptr;
    int subscription_ = 0;
    fmt::memory_buffer line_;  // reused, so a line costs no allocation of its own
};

}  // namespace furrow
