/*
 * Supplies UTC time in whole seconds and converts it to and from a fixed 19-character text. Time
 * comes from a replaceable source shared by the whole program, or from the system clock while that
 * source is empty. Parse checks the shape, then the digits, then the calendar, and gives no value
 * at the first failure.
 */
#include "game/frontend/DeviceClock.hpp"

#include <charconv>
#include <fmt/format.h>

namespace furrow {

namespace {

// Demands a digit in every place, because from_chars alone would accept a minus sign or stop early
// at a stray character: "1x" would read as 1.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t width, int& out) {
    if (at + width > text.size()) return false;
    for (std::size_t i = at; i < at + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const char* first = text.data() + at;
    return std::from_chars(first, first + width, out).ec == std::errc{};
}

}  // namespace

std::function<DeviceClock::TimePoint()>& DeviceClock::Source() {
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static std::function<TimePoint()> source;
    return source;
}

DeviceClock::TimePoint DeviceClock::UtcNow() {
    if (const auto& s = Source()) return s();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void DeviceClock::SetSource(std::function<TimePoint()> source) { Source() = std::move(source); }

std::string DeviceClock::Format(TimePoint t) {
    // Floor rounds towards the past, so the time of day stays non-negative even before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss hms{t - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), static_cast<long long>(hms.seconds().count()));
}

std::optional<DeviceClock::TimePoint> DeviceClock::Parse(std::string_view text) {
    // yyyy-mm-dd hh:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2026-02-30 is refused; so is a leap second
    // written as 60.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
}

DeviceClock::TimePoint DeviceClock::StartOfDay(TimePoint t) {
    return std::chrono::floor<std::chrono::days>(t);
}

}  // namespace furrow
