#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/ObjectPool.hpp"

namespace furrow {

class SceneLoad;
using RoutineId = std::uint64_t;

// What a suspended routine waits for; the engine checks it once per frame in the routine phase.
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, Async };

// The return type of a routine: a C++20 coroutine the engine resumes between frames.
//   Routine Fade() { co_await WaitForSeconds(1); ... }
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::NextFrame;
        double until = 0;
        SceneLoad* op = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames from pooled storage, so a routine started on every gear shift costs no heap once warm.
        static void* operator new(std::size_t bytes) { return ObjectPool::Allocate(bytes); }
        static void operator delete(void* p, std::size_t bytes) noexcept { ObjectPool::Free(p, bytes); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
// Reads the engine clocks without including the engine here.
double ScaledNow();
double RealNow();
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::ScaledSeconds;
        h.promise().until = detail::ScaledNow() + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().until = detail::RealNow() + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Resumes once the operation is done (checked each frame).
struct WaitAsync {
    SceneLoad* op;
    explicit WaitAsync(SceneLoad* o) : op(o) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Async;
        h.promise().op = op;
    }
    void await_resume() const noexcept {}
};

}  // namespace furrow
