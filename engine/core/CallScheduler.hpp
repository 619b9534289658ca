#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"

namespace furrow {

class Component;
class Engine;
struct MethodInfo;

// Named calls on scaled time. Due calls run earliest first, ties in scheduling order; a
// repeating call runs at most once per frame.
class CallScheduler {
public:
    CallScheduler() { calls_.reserve(128); }

    void Add(Component* target, const MethodInfo* method, double due, double rate, bool repeating);
    // An empty method name means every call of target.
    void Cancel(const Component* target, std::string_view method);
    bool Has(const Component* target, std::string_view method) const;
    // Runs what is due at now, each call inside the engine's callback boundary.
    void RunDue(Engine& engine, double now, std::uint64_t frame) {
        if (!(earliest_ > now + kEps)) RunDueNow(engine, now, frame);
    }
    void Clear() {
        calls_.clear();
        earliest_ = kNever;
    }

private:
    struct PendingCall {
        Ref<Component> target;
        const MethodInfo* method;
        double due;
        double rate;
        bool repeating;
        std::uint64_t seq;
        std::uint64_t lastFrame;
    };
    static constexpr double kEps = 1e-9;
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    void RunDueNow(Engine& engine, double now, std::uint64_t frame);
    // A due that is no number compares as never late, so it counts as the earliest.
    static double Bound(double due) { return std::isnan(due) ? -kNever : due; }

    std::vector<PendingCall> calls_;
    std::uint64_t seq_ = 0;
    // No call is due before this: most frames run none, and need not look at each.
    double earliest_ = kNever;
};

}  // namespace furrow
