/*
 * Turns trace events into timed lines of text on a stream. Attach subscribes to a trace; from then
 * on OnEvent passes each event to Format, which words it or drops it according to the mode, and
 * Line adds the time and writes it. The player's own lines enter at Line directly. The trace has
 * to stay alive until Detach, which uses the stored pointer to unsubscribe.
 */
#include "player/Timeline.hpp"

#include <fmt/format.h>

#include <iterator>
#include <ostream>

#include "engine/core/Trace.hpp"
#include "player/ClickRule.hpp"
#include "player/ScriptText.hpp"

namespace furrow {

namespace {
constexpr std::string_view kVehicleEffects = "vehicle";
constexpr std::string_view kAnimationCues = "anim";
}  // namespace

// Matching is exact, so "Brief" or an empty string gives no mode.
std::optional<Timeline::Mode> Timeline::ParseMode(std::string_view s) {
    if (s == "none") return Mode::None;
    if (s == "brief") return Mode::Brief;
    if (s == "full") return Mode::Full;
    return std::nullopt;
}

Timeline::Timeline(Mode mode, std::ostream& out) : mode_(mode), out_(out) {}

// The subscribed callback holds this, so it must be gone before the object is.
Timeline::~Timeline() { Detach(); }

void Timeline::Attach(Trace& trace) {
    // Ending the old subscription first keeps a second Attach from printing each event twice.
    Detach();
    if (mode_ == Mode::None) return;  // nobody listening keeps the engine's trace free
    trace_ = &trace;
    subscription_ = trace.Subscribe([this](const TraceEvent& e) { OnEvent(e); });
}

void Timeline::Detach() {
    // A null trace_ means not subscribed, so a repeated Detach does nothing.
    if (trace_ != nullptr) trace_->Unsubscribe(subscription_);
    trace_ = nullptr;
}

void Timeline::Line(double time, std::string_view text) {
    if (mode_ == Mode::None) return;
    line_.clear();
    // Time gets three decimals: 1.5 with "click" becomes "1.500 click".
    fmt::format_to(std::back_inserter(line_), "{:.3f} {}\n", time, text);
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void Timeline::OnEvent(const TraceEvent& e) {
    if (auto text = Format(e, mode_)) Line(e.time, *text);
}

std::optional<std::string> Timeline::Format(const TraceEvent& e, Mode mode) {
    using T = ScriptText;
    if (mode == Mode::None) return std::nullopt;
    switch (e.kind) {
        case TraceKind::Shown:
            return "shown " + std::string(e.subject);
        case TraceKind::Hidden:
            return "hidden " + std::string(e.subject);
        case TraceKind::KeyWritten:
            // A write that leaves the value as it was shows up in full mode alone.
            if (mode == Mode::Brief && !e.changed) return std::nullopt;
            return "key " + T::Word(e.subject) + " = " + std::string(e.detail);
        case TraceKind::KeyDeleted:
            // With no key named, the event is told as the deletion of the keys as a whole.
            if (e.subject.empty()) return std::string("keys deleted");
            return "key " + T::Word(e.subject) + " deleted";
        case TraceKind::SceneLoaded:
            return "scene " + T::Quote(e.subject) + " loaded";
        case TraceKind::UrlOpened:
            return "url " + T::Quote(e.subject);
        case TraceKind::Toast:
            return "toast " + T::Quote(e.subject);
        case TraceKind::Log:
            return "log " + std::string(e.subject) + " " + T::Quote(e.detail);
        case TraceKind::Audio:
            // Clicks are tested before brief mode drops audio, so they appear in both printing
            // modes. Volume 0 prints "click silent".
            if (ClickRule::IsClick(e))
                return e.number > 0 ? std::string("click") : std::string("click silent");
            if (mode == Mode::Brief) return std::nullopt;
            return "audio " + T::Quote(e.subject) + " from " + T::Word(e.detail) + " volume " +
                   T::Number(e.number);
        case TraceKind::TimeScale:
            if (mode == Mode::Brief && !e.changed) return std::nullopt;
            return "time-scale " + T::Number(e.number);
        case TraceKind::Volume:
            if (mode == Mode::Brief && !e.changed) return std::nullopt;
            return "volume " + T::Number(e.number);
        case TraceKind::Note:
            // The vehicle kit's effect notes (wheel audio, skid marks, gears, turbo) and the animation cues
            // (walkers' and horses' gaits) are detail, not story.
            if (mode == Mode::Brief && (!e.changed || e.subject == kVehicleEffects || e.subject == kAnimationCues))
                return std::nullopt;
            // The category leads, as in "anim Farmer: crossfade walkingm 0.25".
            return std::string(e.subject) + " " + std::string(e.detail);
    }
    return std::nullopt;
}

}  // namespace furrow
