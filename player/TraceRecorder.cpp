/*
 * Keeps running totals of a trace for as long as the recorder lives: OnEvent counts clicks and
 * notes and stores the toast texts, and the accessors read them.
 */
#include "player/TraceRecorder.hpp"

#include "engine/core/Trace.hpp"
#include "player/ClickRule.hpp"

namespace furrow {

TraceRecorder::TraceRecorder(Trace& trace) : trace_(trace) {
    subscription_ = trace_.Subscribe([this](const TraceEvent& e) { OnEvent(e); });
}

TraceRecorder::~TraceRecorder() { trace_.Unsubscribe(subscription_); }

std::uint64_t TraceRecorder::NoteCount(std::string_view categoryAndText) const {
    const auto it = notes_.find(categoryAndText);
    return it == notes_.end() ? 0 : it->second;
}

void TraceRecorder::OnEvent(const TraceEvent& e) {
    if (e.kind == TraceKind::Audio && ClickRule::IsClick(e)) {
        ++clicks_;
        lastClickVolume_ = e.number;
    }
    if (e.kind == TraceKind::Toast) toasts_.emplace_back(e.subject);
    if (e.kind == TraceKind::Note) {
        // Subject "anim" and detail "Farmer: stop" make the key "anim Farmer: stop". Looking it up
        // first means a map entry is built just for a new note.
        key_.assign(e.subject);
        key_ += ' ';
        key_ += e.detail;
        if (auto it = notes_.find(std::string_view(key_)); it != notes_.end())
            ++it->second;
        else
            notes_.emplace(std::string_view(key_), 1);
    }
}

}  // namespace furrow
