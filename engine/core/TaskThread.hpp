#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace furrow {

// A real thread running posted tasks one at a time, in order: the platform threads the kits
// model (an ad SDK's callback thread, the Android UI thread) are each one of these.
class TaskThread {
public:
    TaskThread();
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    void Post(std::function<void()> task);
    // Returns once every task posted before the call has run (at once on the thread itself).
    void WaitIdle();
    // Runs what is queued, then joins; later posts are dropped.
    void Stop();
    bool IsCurrent() const { return std::this_thread::get_id() == id_; }
    std::thread::id id() const { return id_; }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id id_;
};

}  // namespace furrow
