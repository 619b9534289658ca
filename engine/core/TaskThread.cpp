/*
 * Runs posted tasks in order on one owned thread. Post, WaitIdle and Stop share the queue and two
 * flags with Run under one mutex; wake_ signals work or stopping, idle_ signals an empty queue.
 */
#include "engine/core/TaskThread.hpp"

namespace furrow {

TaskThread::TaskThread() : thread_([this] { Run(); }), id_(thread_.get_id()) {}

TaskThread::~TaskThread() { Stop(); }

void TaskThread::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TaskThread::WaitIdle() {
    if (IsCurrent()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void TaskThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // A thread cannot join itself, so a task calling Stop only sets the flag.
    if (thread_.joinable() && !IsCurrent()) thread_.join();
}

void TaskThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Reached with an empty queue only when stopping, so queued tasks still run first.
        if (tasks_.empty()) break;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        lock.unlock();
        task();
        // Destroys the task's captures outside the lock and before the thread counts as idle.
        task = nullptr;
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace furrow
