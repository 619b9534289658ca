#pragma once
#include <cstdint>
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
    void RunDue(Engine& engine, double now, std::uint64_t frame);
    void Clear() { calls_.clear(); }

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
    std::vector<PendingCall> calls_;
    std::uint64_t seq_ = 0;
};

}  // namespace furrow
