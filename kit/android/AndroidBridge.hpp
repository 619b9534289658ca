#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/android/ToastRecord.hpp"

namespace furrow {

// The engine's bridge to the Android side, and its control surface for tests and the player.
//
// Java classes known to the bridge (JavaClass / JavaObject):
//   kPlayerClass  static field "currentActivity": the running activity; the activity has
//                 getApplicationContext(), getPackageName() and runOnUiThread(Runnable)
//   "android.app.Application" (the application context): getPackageName(), getApplicationContext()
//   kToastClass   static makeText(Context, String, int) on the UI thread only; static int fields
//                 LENGTH_SHORT (0), LENGTH_LONG (1); on a toast: show(), getDuration(), cancel()
// The package name is the engine's App::Identifier(). Off Android every call fails.
//
// The first use under an engine must come from its main thread; the bridge then lives as long as
// that engine and starts afresh (toast log, failure switch) in the next one.
class AndroidBridge {
public:
    static constexpr std::string_view kPlayerClass = "com.furrow.engine.GameActivity";
    static constexpr std::string_view kActivityField = "currentActivity";
    static constexpr std::string_view kApplicationClass = "android.app.Application";
    static constexpr std::string_view kToastClass = "android.widget.Toast";
    static constexpr int kLengthShort = 0;
    static constexpr int kLengthLong = 1;

    static bool IsAndroid();

    // Any thread. Runs on the activity's UI thread, in posting order.
    static void RunOnUiThread(std::function<void()> task);
    static bool OnUiThread();
    // Until every runnable posted so far has run. The engine also waits so once a frame (after
    // OnLateFrame), so a runnable posted in a frame has finished by the end of it.
    static void WaitForUiThread();

    // A named message from the Android side to the active scene object of that name: at the start
    // of the next frame, on the main thread, every component of the object with a registered
    // method of that name gets it, with the text (methods without an argument ignore it; no text
    // is the empty text). A missing object is a warning. Any thread.
    static void SendNativeMessage(std::string_view objectName, std::string_view method,
                                  std::string_view text);
    static void SendNativeMessage(std::string_view objectName, std::string_view method);

    // --- control and inspection ------------------------------------------------------------
    // Calls of this member (class name for lookups, field or method name) fail from now on;
    // "*" fails every call, "" none.
    static void SetFailingCall(std::string_view member);
    // The calling thread's last bridge error ("" after a call that went through).
    static std::string lastError();
    static int failedCalls();
    // Toasts shown, in order.
    static std::vector<ToastRecord> toasts();
    // Java handles not yet released, and released so far, in the whole process.
    static std::int64_t liveHandles();
    static std::int64_t releasedHandles();
    // Clears the failure switch, the toast log and the failure count.
    static void Reset();
};

}  // namespace furrow
