#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace furrow {

// Any thread posts closures; the engine runs them in posting order at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    // Runs what was posted before the call; closures posted while draining wait for the next drain.
    template <class Guard>
    void Drain(Guard&& guard) {
        // Most frames nothing was posted: no lock. A post that happened before this call set the flag
        // before it, so it is seen; one racing with it is run by the next drain.
        if (!posted_.load(std::memory_order_acquire)) return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            running_.swap(pending_);
            posted_.store(false, std::memory_order_relaxed);
        }
        for (auto& fn : running_) guard(fn);
        running_.clear();
    }
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    // !pending_.empty(), written under mutex_ only.
    std::atomic<bool> posted_{false};
};

}  // namespace furrow
