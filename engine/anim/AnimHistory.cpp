#include "engine/anim/AnimHistory.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"

namespace furrow {

void AnimHistory::Record(const Component& owner, std::string line) {
    // A cue repeated every frame (a gait cross-faded each frame) is not news to a reader.
    const bool repeat = size() > 0 && (*this)[size() - 1] == line;
    Engine* e = Engine::Current();
    if (e != nullptr && e->trace().Listening()) {
        const std::string detail = owner.name() + ": " + line;
        TraceEvent ev{};
        ev.kind = TraceKind::Note;
        ev.time = e->now();
        ev.subject = "anim";
        ev.detail = detail;
        ev.object = &owner;
        ev.changed = !repeat;
        e->trace().Emit(ev);
    }
    if (lines_.size() < kCapacity) {
        if (lines_.capacity() < kCapacity) lines_.reserve(kCapacity);
        lines_.push_back(std::move(line));
        return;
    }
    lines_[start_] = std::move(line);
    start_ = (start_ + 1) % kCapacity;
}

std::vector<std::string> AnimHistory::Lines() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
    return out;
}

void AnimHistory::Clear() {
    lines_.clear();
    start_ = 0;
}

}  // namespace furrow
