#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace furrow {

class Component;

// An optional value after a history line's name: "crossfade run 0.25", "bool walk true", "int gear 2".
struct AnimCueValue {
    enum class Kind { None, Float, Bool, Int } kind = Kind::None;
    float f = 0;
    int i = 0;
    bool operator==(const AnimCueValue&) const = default;
};

// The last few things an animation component was told to do ("play walk", "crossfade run 0.25"),
// oldest first, each also sent to the trace as a Note "anim" with "<object>: <line>". Kept in
// parts in a ring of reused slots and written out as text only when read or when the trace
// listens, so a cue repeated every frame allocates nothing. A run of equal lines shares one slot,
// so a repeat only counts.
class AnimHistory {
public:
    static constexpr std::size_t kCapacity = 32;

    using Value = AnimCueValue;
    static Value Float(float v) { return Value{Value::Kind::Float, v, 0}; }
    static Value Bool(bool v) { return Value{Value::Kind::Bool, 0, v ? 1 : 0}; }
    static Value Int(int v) { return Value{Value::Kind::Int, 0, v}; }

    // verb is a literal ("play", "stop"); name may be empty.
    void Record(const Component& owner, std::string_view verb, std::string_view name = {}, Value value = {});

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // i = 0 is the oldest kept line.
    std::string operator[](std::size_t i) const;
    std::string back() const { return (*this)[size() - 1]; }
    std::vector<std::string> Lines() const;
    void Clear();

private:
    struct Entry {
        std::string_view verb;
        std::string name;  // reassigned in place, so a slot keeps its storage
        Value value;
        std::size_t count = 0;  // equal lines in a row
    };
    Entry& Slot(std::size_t run) { return entries_[(start_ + run) % kCapacity]; }
    const Entry& At(std::size_t i) const;
    void DropOldest();
    static std::string Text(const Entry& e);

    std::vector<Entry> entries_;  // kCapacity slots once used, a ring of runs
    std::size_t start_ = 0;
    std::size_t runs_ = 0;
    std::size_t size_ = 0;  // lines, the counts of the runs added up
    // The trace text of the last entry ("<object>: <line>"), valid while detailIsLast_.
    std::string detail_;
    std::size_t restSize_ = 0;
    bool detailIsLast_ = false;
};

}  // namespace furrow
