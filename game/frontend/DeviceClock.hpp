#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace furrow {

// The device's calendar clock, in UTC, and the text form the front end saves date-times in.
// The source can be replaced (tests, a player that wants byte-identical timelines); by default
// it is the system clock.
class DeviceClock {
public:
    using TimePoint = std::chrono::sys_seconds;

    static TimePoint UtcNow();
    // Replaces the clock; an empty function restores the system clock.
    static void SetSource(std::function<TimePoint()> source);

    // "2026-12-30 05:37:00" (UTC, no zone suffix).
    static std::string Format(TimePoint t);
    // The form Format writes; nothing for any other text.
    static std::optional<TimePoint> Parse(std::string_view text);
    // Midnight at the start of t's UTC day.
    static TimePoint StartOfDay(TimePoint t);

private:
    static std::function<TimePoint()>& Source();
};

}  // namespace furrow
