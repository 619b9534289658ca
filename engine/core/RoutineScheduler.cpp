/*
 * Drives the coroutines: Start runs one up to its first wait, RunAll resumes those whose wait is
 * over, and both go through Resume. Stopping only clears alive, and FreeStopped destroys the frame
 * later, because a routine may stop itself while it runs. Entries are reached by index across a
 * resume, since a routine may start another and move the vector.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneLoad.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {
namespace {
// Absorbs rounding in clock sums: with until at 2.5, a now of 2.4999999995 counts as due.
constexpr double kEps = 1e-9;
}

RoutineId RoutineScheduler::Start(Engine& engine, Component* owner, Routine::Handle handle, std::uint64_t frame) {
    const RoutineId id = next_++;
    routines_.push_back(RoutineEntry{owner, handle, id, true, frame});
    Resume(engine, routines_.size() - 1, frame);
    return id;
}

void RoutineScheduler::Resume(Engine& engine, std::size_t index, std::uint64_t frame) {
    Routine::Handle h = routines_[index].handle;
    Component* owner = routines_[index].owner.get();
    // RunAll skips a routine whose lastFrame is the current frame, so one started in frame 10
    // resumes in frame 11 at the earliest.
    routines_[index].lastFrame = frame;
    engine.Guard(owner, "a routine", [h] {
        h.resume();
        // The promise stored what the routine threw; rethrowing hands it to Guard. Such a routine
        // is done, so it is marked dead below.
        if (h.promise().error) {
            auto err = h.promise().error;
            h.promise().error = nullptr;
            std::rethrow_exception(err);
        }
    });
    // The vector may have grown while the routine ran.
    if (h.done()) routines_[index].alive = false;
}

void RoutineScheduler::Stop(const Component* owner, RoutineId id) {
    for (auto& r : routines_) {
        // Both must match: an id alone does not stop another component's routine.
        if (r.id == id && r.owner.get() == owner) r.alive = false;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner.get() == owner) r.alive = false;
    }
}

void RoutineScheduler::StopObject(const SceneObject* go) {
    for (auto& r : routines_) {
        if (!r.alive) continue;
        Component* owner = r.owner.get();
        if (owner == nullptr || owner->sceneObject() == go) r.alive = false;
    }
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return r.alive; }));
}

void RoutineScheduler::RunAll(Engine& engine, double now, double unscaledNow, std::uint64_t frame) {
    // Routines started during the pass land at n or beyond; Start has already run them.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.alive || r.lastFrame == frame) continue;
        if (r.owner.get() == nullptr) {
            r.alive = false;
            continue;
        }
        const auto& p = r.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::ScaledSeconds: ready = now + kEps >= p.until; break;
            case WaitKind::RealSeconds: ready = unscaledNow + kEps >= p.until; break;
            // A null op does not wait; any other must outlive the wait, as done is read through
            // it.
            case WaitKind::Async: ready = p.op == nullptr || p.op->done; break;
        }
        if (ready) Resume(engine, i, frame);
    }
    FreeStopped();
}

void RoutineScheduler::FreeStopped() {
    std::erase_if(routines_, [](RoutineEntry& r) {
        if (r.alive) return false;
        if (r.handle) r.handle.destroy();
        return true;
    });
}

void RoutineScheduler::DestroyAll() {
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
}

}  // namespace furrow
