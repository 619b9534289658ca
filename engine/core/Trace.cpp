/*
 * Keeps listeners in subscription order under ids that count up from 1, and hands each emitted
 * event to all of them.
 */
#include "engine/core/Trace.hpp"

#include <algorithm>

namespace furrow {

int Trace::Subscribe(Listener l) {
    listeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

void Trace::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Trace::Emit(const TraceEvent& e) const {
    for (const auto& [id, l] : listeners_) l(e);
}

}  // namespace furrow
