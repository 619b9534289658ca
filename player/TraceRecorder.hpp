#pragma once
#include <cstdint>
#include <cstddef>
#include <map>
#include <memory>
#include <memory_resource>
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
    using NoteCounts = std::pmr::map<std::pmr::string, std::uint64_t, std::less<>>;
    const NoteCounts& notes() const { return notes_; }
    std::uint64_t NoteCount(std::string_view categoryAndText) const;

private:
    void OnEvent(const TraceEvent& e);

    Trace& trace_;
    int subscription_ = 0;
    std::uint64_t clicks_ = 0;
    double lastClickVolume_ = 0;
    std::vector<std::string> toasts_;
    // A note seen for the first time takes its entry from storage set aside at the start (the heap only
    // once that is used up), so a new note in the middle of a drive costs no allocation.
    static constexpr std::size_t kNoteStorage = 64 * 1024;
    std::unique_ptr<std::byte[]> noteStorage_ = std::make_unique<std::byte[]>(kNoteStorage);
    std::pmr::monotonic_buffer_resource noteArena_{noteStorage_.get(), kNoteStorage};
    NoteCounts notes_{&noteArena_};
    std::string key_;  // reused, so counting a known note allocates nothing
};

}  // namespace furrow
