/*
 * Runs posted tasks one at a time, in posting order, on a single worker thread. Post queues a task
 * and wakes the worker, WaitIdle blocks until the queue is empty and no task is running, and Stop
 * lets the worker finish what is queued before joining it.
 */
#include "kit/ads/AdsCallbackThread.hpp"

namespace furrow {

AdsCallbackThread::AdsCallbackThread() : thread_([this] { Run(); }), id_(thread_.get_id()) {}

AdsCallbackThread::~AdsCallbackThread() { Stop(); }

void AdsCallbackThread::Post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void AdsCallbackThread::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void AdsCallbackThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void AdsCallbackThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) break;  // stopping, and nothing left
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Unlocked while the task runs, so a task may itself call Post without deadlock.
        lock.unlock();
        task();
        // Destroys the task's captures before busy_ clears, so WaitIdle cannot return ahead of
        // that.
        task = nullptr;
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

}  // namespace furrow
