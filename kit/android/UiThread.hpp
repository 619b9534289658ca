#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace furrow {

// The activity's UI thread: a real thread running posted runnables one at a time, in order.
class UiThread {
public:
    UiThread();
    ~UiThread();
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    void Post(std::function<void()> task);
    // Returns once every runnable posted before the call has run (at once on the UI thread itself).
    void WaitIdle();
    // Runs what is queued, then joins; later posts are dropped.
    void Stop();
    bool IsCurrent() const { return std::this_thread::get_id() == id_; }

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
