#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace furrow {

// The plug-in's callback thread: a real thread running posted tasks one at a time, in order.
class AdsCallbackThread {
public:
    AdsCallbackThread();
    ~AdsCallbackThread();
    AdsCallbackThread(const AdsCallbackThread&) = delete;
    AdsCallbackThread& operator=(const AdsCallbackThread&) = delete;

    void Post(std::function<void()> task);
    // Returns once every task posted before the call has run.
    void WaitIdle();
    // Runs what is queued, then joins. Later posts are dropped.
    void Stop();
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
