#pragma once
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
        {
            std::lock_guard<std::mutex> lock(mutex_);
            running_.swap(pending_);
        }
        for (auto& fn : running_) guard(fn);
        running_.clear();
    }
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace furrow
