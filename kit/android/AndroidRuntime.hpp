#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kit/android/JavaValue.hpp"
#include "kit/android/ToastRecord.hpp"

namespace furrow {

class AndroidDriver;
class Engine;
class TaskThread;
using UiThread = TaskThread;
struct JavaInstance;

// The simulated Android side of one engine: the Java classes the bridge knows, the activity,
// its UI thread, the toast log and the failure switch. Bound to the current engine on first use
// from its main thread and ended with that engine (its driver object goes). Bridge calls may come
// from any thread.
class AndroidRuntime {
public:
    // The runtime of the current engine; on its main thread made (with its driver) if needed. On other
    // threads null until the main thread has used the bridge, and after the engine has ended.
    static std::shared_ptr<AndroidRuntime> Acquire();
    static void FenceFrom(const AndroidDriver* driver);
    static void DriverGone(const AndroidDriver* driver);

    ~AndroidRuntime();
    AndroidRuntime(const AndroidRuntime&) = delete;
    AndroidRuntime& operator=(const AndroidRuntime&) = delete;

    bool android() const { return android_; }

    // The bridge's operations: false (or null) on failure, the reason in the calling thread's
    // last error.
    std::shared_ptr<const JavaInstance> FindClass(std::string_view name);
    bool GetStatic(const JavaInstance* cls, std::string_view field, JavaValue& out);
    bool Dispatch(const JavaInstance* target, std::string_view method, std::span<const JavaValue> args,
                JavaValue& out);

    void RunOnUiThread(std::function<void()> task);
    // Waits for the UI thread; on the main thread it then hands over what the UI thread sent it.
    void WaitUiIdle();
    bool OnUiThread() const;
    // Runs fn on the engine's main thread at the start of the next frame; dropped without an engine.
    void PostToMain(std::function<void()> fn);
    // From the UI thread: held until the frame's end (WaitUiIdle), then posted to the main thread,
    // so what a frame's runnables send arrives at the next frame however fast the thread ran.
    void SendFromUi(std::function<void()> fn);

    void SetFailingCall(std::string member);
    int failedCalls() const;
    std::vector<ToastRecord> toasts() const;
    void ResetControls();

    static bool Fail(std::string message);
    // A call on a null handle.
    static bool FailOnNull(const std::string& what);
    static std::string& LastError();

private:
    explicit AndroidRuntime(Engine* engine);
    // Whether a call of `member` may go ahead on this platform and under the failure switch.
    bool Admit(std::string_view member);
    bool NoSuchMethod(const JavaInstance& target, std::string_view method);
    void ShowToast(const JavaInstance& toast);
    void Shutdown();
    // Null once the runtime has ended.

    Engine* engine_;
    AndroidDriver* driver_ = nullptr;
    std::thread::id mainThread_;
    bool android_ = false;
    std::shared_ptr<const JavaInstance> playerClass_, toastClass_, activity_, context_;

    mutable std::mutex mutex_;
    std::string failing_;
    int failures_ = 0;
    std::vector<ToastRecord> toasts_;
    std::vector<std::function<void()>> outbox_;
    bool ended_ = false;
    std::unique_ptr<UiThread> ui_;
};

}  // namespace furrow
