#pragma once
#include <string_view>

namespace furrow {

struct TraceEvent;

// Which sounds count as button clicks (for `clicks = N` and the timeline's `click` lines). One place, so the
// rule can follow the game if its click player changes.
struct ClickRule {
    // The object whose audio source plays the game's click.
    static constexpr std::string_view kClickPlayer = "ButtonClick";

    static bool IsClick(const TraceEvent& e);
};

}  // namespace furrow
