/*
 * Turns each cue into a ring entry and, while the trace listens, into a Note event. Record
 * compares the cue with the newest run, emits it, frees one line when full, then lengthens that
 * run or opens a new one. Readers walk the runs from start_, and Write gives trace and readers the
 * same wording.
 */
#include "engine/anim/AnimHistory.hpp"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <iterator>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"

namespace furrow {
namespace {

template <class Out>
void Write(Out out, std::string_view verb, std::string_view name, const AnimHistory::Value& v) {
    using Kind = AnimHistory::Value::Kind;
    out = fmt::format_to(out, "{}", verb);
    if (!name.empty()) out = fmt::format_to(out, " {}", name);
    switch (v.kind) {
        case Kind::None:
            break;
        case Kind::Float:
            fmt::format_to(out, " {}", v.f);
            break;
        case Kind::Bool:
            fmt::format_to(out, " {}", v.i != 0);
            break;
        case Kind::Int:
            fmt::format_to(out, " {}", v.i);
            break;
    }
}

}  // namespace

void AnimHistory::Record(const Component& owner, std::string_view verb, std::string_view name, Value value) {
    // A cue repeated every frame (a gait cross-faded each frame) is not news to a reader.
    Entry* last = runs_ == 0 ? nullptr : &Slot(runs_ - 1);
    // Verbs are literals: the same one is mostly the same pointer.
    const bool repeat = last != nullptr && last->value == value &&
                        ((last->verb.data() == verb.data() && last->verb.size() == verb.size()) || last->verb == verb) &&
                        last->name == name;
    // With no current engine the cue is still kept, only not traced.
    Engine* e = Engine::Current();
    const bool listening = e != nullptr && e->trace().Listening();
    if (listening) {
        // A repeat's text is the last one's when the owner kept its name: no formatting again.
        const std::string& who = owner.name();
        const bool same = repeat && detailIsLast_ && detail_.size() == who.size() + 2 + restSize_ &&
                          detail_.compare(0, who.size(), who) == 0 && detail_[who.size()] == ':';
        if (!same) {
            detail_.assign(who);
            detail_ += ": ";
            Write(std::back_inserter(detail_), verb, name, value);
            // Length without the owner's name and ": ": "Cow: play walk" has 14 characters, so 14
            // - 3 - 2 = 9. The check above uses it to notice a renamed owner.
            restSize_ = detail_.size() - who.size() - 2;
        }
        TraceEvent ev{};
        ev.kind = TraceKind::Note;
        ev.time = e->now();
        ev.subject = "anim";
        ev.detail = detail_;
        ev.object = &owner;
        ev.changed = !repeat;
        e->trace().Emit(ev);
    }
    // An untraced cue leaves detail_ behind the newest entry, so the next repeat must format
    // afresh.
    detailIsLast_ = listening;
    // Must come before a slot is taken: with at most 31 lines left there are at most 31 runs, so
    // Slot(runs_++) can't land on the oldest. last stays valid, since a lone run holds all 32
    // lines and only shrinks to 31.
    if (size_ == kCapacity) DropOldest();
    ++size_;
    // -0 and 0 are equal cues but not equal lines.
    if (repeat && std::bit_cast<std::uint32_t>(last->value.f) == std::bit_cast<std::uint32_t>(value.f)) {
        ++last->count;
        return;
    }
    if (entries_.empty()) entries_.resize(kCapacity);
    Entry& slot = Slot(runs_++);
    slot.verb = verb;
    slot.name.assign(name);
    slot.value = value;
    slot.count = 1;
}

void AnimHistory::DropOldest() {
    --size_;
    if (--entries_[start_].count != 0) return;
    start_ = (start_ + 1) % kCapacity;
    --runs_;
}

// Needs i < size(), as nothing else ends the loop. With runs of 3, 1 and 2 lines, i = 4 becomes 1,
// then 0, and lands in the third run.
const AnimHistory::Entry& AnimHistory::At(std::size_t i) const {
    for (std::size_t run = 0;; ++run) {
        const Entry& e = entries_[(start_ + run) % kCapacity];
        if (i < e.count) return e;
        i -= e.count;
    }
}

std::string AnimHistory::Text(const Entry& e) {
    std::string out;
    Write(std::back_inserter(out), e.verb, e.name, e.value);
    return out;
}

std::string AnimHistory::operator[](std::size_t i) const { return Text(At(i)); }

std::vector<std::string> AnimHistory::Lines() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back(Text(At(i)));
    return out;
}

void AnimHistory::Clear() {
    // The slots stay allocated for reuse; a stale count is harmless because Record sets it to 1
    // when it opens a run.
    start_ = runs_ = size_ = 0;
    detailIsLast_ = false;
}

}  // namespace furrow
