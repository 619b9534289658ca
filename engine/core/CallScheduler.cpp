/*
 * Keeps pending calls in an unsorted vector and searches it for the next one due. RunDue skips
 * that search while earliest_ lies ahead of now. Add lowers this bound and the last search of
 * RunDueNow sets it exactly; Cancel leaves it alone, which can cost a needless search but cannot
 * delay a call.
 */
#include "engine/core/CallScheduler.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

void CallScheduler::Add(Component* target, const MethodInfo* method, double due, double rate, bool repeating) {
    calls_.push_back(PendingCall{target, method, due, rate, repeating, seq_++, 0});
    earliest_ = std::min(earliest_, Bound(due));
}

void CallScheduler::Cancel(const Component* target, std::string_view method) {
    std::erase_if(calls_, [&](const PendingCall& e) {
        return e.target.get() == target && (method.empty() || e.method->name == method);
    });
}

bool CallScheduler::Has(const Component* target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const PendingCall& e) {
        return e.target.get() == target && (method.empty() || e.method->name == method);
    });
}

void CallScheduler::RunDueNow(Engine& engine, double now, std::uint64_t frame) {
    for (;;) {
        // Earliest due first; ties in scheduling order. A handler may add or cancel calls, so
        // the search starts again after each one; the last search sees every call left.
        std::size_t best = calls_.size();
        double earliest = kNever;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const PendingCall& e = calls_[i];
            earliest = std::min(earliest, Bound(e.due));
            // The lastFrame test stops a repeating call from catching up within one frame: with
            // rate 0.01 and due 1.00, a run at 1.05 moves due to 1.01, still past, yet it waits
            // for the next frame.
            if (e.due > now + kEps || e.lastFrame == frame) continue;
            if (best == calls_.size() || e.due < calls_[best].due ||
                (e.due == calls_[best].due && e.seq < calls_[best].seq))
                best = i;
        }
        if (best == calls_.size()) {
            earliest_ = earliest;
            break;
        }
        PendingCall& e = calls_[best];
        Component* c = e.target.get();
        const MethodInfo* m = e.method;
        if (c == nullptr) {
            calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
            continue;
        }
        // The entry is updated or erased before the handler runs, and c and m are copies, because
        // the handler may add or cancel calls and so move the vector's elements.
        if (e.repeating) {
            e.lastFrame = frame;
            e.due = e.rate > 0 ? e.due + e.rate : now;
        } else {
            calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
        }
        engine.Guard(c, m->name.c_str(), [c, m] { m->call(*c, MethodArg{}); });
    }
}

}  // namespace furrow
