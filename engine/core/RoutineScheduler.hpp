#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace furrow {

class Component;
class Engine;
class SceneObject;

// The running routines of an engine. A routine resumes at most once per frame, when what it
// waits for has come; stopped ones are freed after the pass.
class RoutineScheduler {
public:
    RoutineScheduler() { routines_.reserve(128); }
    ~RoutineScheduler() { DestroyAll(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait at once.
    RoutineId Start(Engine& engine, Component* owner, Routine::Handle handle, std::uint64_t frame);
    void Stop(const Component* owner, RoutineId id);
    void StopAll(const Component* owner);
    // Every routine whose owner sits on go (or is gone).
    void StopObject(const SceneObject* go);
    std::size_t Count() const;
    void RunDue(Engine& engine, double now, double unscaledNow, std::uint64_t frame) {
        if (!routines_.empty()) RunAll(engine, now, unscaledNow, frame);
    }
    // Frees the routines stopped since the last pass.
    void FreeStopped();
    void DestroyAll();

private:
    struct RoutineEntry {
        Ref<Component> owner;
        Routine::Handle handle;
        RoutineId id;
        bool alive;
        std::uint64_t lastFrame;
    };
    void Resume(Engine& engine, std::size_t index, std::uint64_t frame);
    void RunAll(Engine& engine, double now, double unscaledNow, std::uint64_t frame);

    std::vector<RoutineEntry> routines_;
    RoutineId next_ = 1;
};

}  // namespace furrow
