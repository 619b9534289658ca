/*
 * Adds closures under the mutex and raises posted_ with them, so Drain can skip locking when it is
 * clear.
 */
#include "engine/core/MainThreadQueue.hpp"

namespace furrow {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(fn));
    posted_.store(true, std::memory_order_release);
}

bool MainThreadQueue::Empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace furrow
