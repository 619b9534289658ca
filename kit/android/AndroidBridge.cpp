/*
 * Static entry points that fetch the current engine's runtime and forward to it; without one they
 * do nothing or give false, 0 or an empty list. A native message is copied, queued for the main
 * thread and matched to a scene object only on delivery. The last error and the handle counts are
 * read without a runtime, as the error is kept per thread and the counts come from JavaRef.
 */
#include "kit/android/AndroidBridge.hpp"

#include <string>

#include "engine/app/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/MethodArg.hpp"
#include "kit/android/AndroidRuntime.hpp"
#include "kit/android/JavaRef.hpp"

namespace furrow {

namespace {
void Deliver(const std::string& objectName, const std::string& method, const MethodArg& arg) {
    // Looked up on delivery, not on sending, so an object removed in between gets a warning and
    // one made in between gets the message.
    SceneObject* go = SceneObject::Find(objectName);
    if (go == nullptr) {
        Log::Warning("native message " + method + ": no active object named \"" + objectName + "\"");
        return;
    }
    go->CallHere(method, arg);
}
}  // namespace

bool AndroidBridge::IsAndroid() {
    auto rt = AndroidRuntime::Acquire();
    return rt && rt->android();
}

void AndroidBridge::RunOnUiThread(std::function<void()> task) {
    if (auto rt = AndroidRuntime::Acquire()) rt->RunOnUiThread(std::move(task));
}

bool AndroidBridge::OnUiThread() {
    auto rt = AndroidRuntime::Acquire();
    return rt && rt->OnUiThread();
}

void AndroidBridge::WaitForUiThread() {
    if (auto rt = AndroidRuntime::Acquire()) rt->WaitUiIdle();
}

void AndroidBridge::SendNativeMessage(std::string_view objectName, std::string_view method,
                                      std::string_view text) {
    auto rt = AndroidRuntime::Acquire();
    if (!rt) return;
    // The views are copied into strings because the task runs later, when the caller's buffers may
    // be gone.
    rt->PostToMain([name = std::string(objectName), m = std::string(method), t = std::string(text)] {
        Deliver(name, m, MethodArg::String(t));
    });
}

// The Android side always sends a text; an empty one reaches methods with or without an argument.
void AndroidBridge::SendNativeMessage(std::string_view objectName, std::string_view method) {
    SendNativeMessage(objectName, method, "");
}

void AndroidBridge::SetFailingCall(std::string_view member) {
    if (auto rt = AndroidRuntime::Acquire()) rt->SetFailingCall(std::string(member));
}

// Does not go through Acquire, so a thread that was refused a runtime can still read why its call
// failed.
std::string AndroidBridge::lastError() { return AndroidRuntime::LastError(); }

int AndroidBridge::failedCalls() {
    auto rt = AndroidRuntime::Acquire();
    return rt ? rt->failedCalls() : 0;
}

std::vector<ToastRecord> AndroidBridge::toasts() {
    auto rt = AndroidRuntime::Acquire();
    return rt ? rt->toasts() : std::vector<ToastRecord>{};
}

std::int64_t AndroidBridge::liveHandles() { return JavaRef::live(); }
std::int64_t AndroidBridge::releasedHandles() { return JavaRef::released(); }

void AndroidBridge::Reset() {
    if (auto rt = AndroidRuntime::Acquire()) rt->ResetControls();
}

}  // namespace furrow
