#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Trace;
struct TraceEvent;

// What the conditions need from the trace that the engine keeps nowhere else: clicks, toasts and kit notes.
// Notes are counted, not kept, so a long session costs no more memory than a short one.
class TraceRecorder {
public:
    explicit TraceRecorder(Trace& trace);
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    std::uint64_t clicks() const { return clicks_; }
    // The effective volume of the last click; 0 before the first.
    double lastClickVolume() const { return lastClickVolume_; }
    const std::vector<std::string>& toasts() const { return toasts_; }
    // Kit effect notes so far, by "category text".
    using NoteCounts = std::map<std::string, std::uint64_t, std::less<>>;
    const NoteCounts& notes() const { return notes_; }
    std::uint64_t NoteCount(std::string_view categoryAndText) const;

private:
    void OnEvent(const TraceEvent& e);

    Trace& trace_;
    int subscription_ = 0;
    std::uint64_t clicks_ = 0;
    double lastClickVolume_ = 0;
    std::vector<std::string> toasts_;
    NoteCounts notes_;
    std::string key_;  // reused, so counting a known note allocates nothing
};

}  // namespace furrow
