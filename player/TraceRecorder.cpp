#include "player/TraceRecorder.hpp"

#include "engine/core/Trace.hpp"
#include "player/ClickRule.hpp"

namespace furrow {

TraceRecorder::TraceRecorder(Trace& trace) : trace_(trace) {
    subscription_ = trace_.Subscribe([this](const TraceEvent& e) { OnEvent(e); });
}

TraceRecorder::~TraceRecorder() { trace_.Unsubscribe(subscription_); }

void TraceRecorder::OnEvent(const TraceEvent& e) {
    if (e.kind == TraceKind::Audio && ClickRule::IsClick(e)) ++clicks_;
    if (e.kind == TraceKind::Toast) toasts_.emplace_back(e.subject);
    if (e.kind == TraceKind::Note) {
        std::string n(e.subject);
        n += ' ';
        n += e.detail;
        notes_.push_back(std::move(n));
    }
}

}  // namespace furrow
