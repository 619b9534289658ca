#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace furrow {

class Trace;
struct TraceEvent;

// What the conditions need from the trace that the engine keeps nowhere else: clicks and toasts.
class TraceRecorder {
public:
    explicit TraceRecorder(Trace& trace);
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::uint64_t clicks() const { return clicks_; }
    const std::vector<std::string>& toasts() const { return toasts_; }
    // Kit effect notes as "category text".
    const std::vector<std::string>& notes() const { return notes_; }

private:
    void OnEvent(const TraceEvent& e);

    Trace& trace_;
    int subscription_ = 0;
    std::uint64_t clicks_ = 0;
    std::vector<std::string> toasts_;
    std::vector<std::string> notes_;
};

}  // namespace furrow
