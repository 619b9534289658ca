/*
 * Keeps one process-wide runtime, replaced when another engine is current, and answers class,
 * field and method calls from a fixed set of simulated Java objects. A call on a non-null target
 * passes Admit, then a match on names and argument kinds; a refusal goes through Fail, which
 * stores the reason per thread and counts it. Runnables go to a UI thread started on first need,
 * and what they send back waits in an outbox until the main thread calls WaitUiIdle.
 */
#include "kit/android/AndroidRuntime.hpp"

#include <atomic>
#include <exception>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "kit/android/AndroidBridge.hpp"
#include "kit/android/AndroidDriver.hpp"
#include "kit/android/JavaInstance.hpp"
#include "kit/android/UiThread.hpp"

namespace furrow {

namespace {
// Guards gRuntime. Acquire calls OnUiThread while holding it, so the lock order is gMutex first,
// then mutex_; code holding mutex_ must not take gMutex.
std::mutex gMutex;
std::shared_ptr<AndroidRuntime> gRuntime;
// Bridge calls from other threads before the main thread bound the bridge to its engine.
std::atomic<int> gUnboundUses{0};

std::shared_ptr<const JavaInstance> Make(JavaInstance::Kind kind, std::string_view className,
                                         std::string text = {}, int duration = 0) {
    auto p = std::make_shared<JavaInstance>();
    p->kind = kind;
    p->className = std::string(className);
    p->text = std::move(text);
    p->duration = duration;
    return p;
}

// An activity counts as a context too, so makeText takes either one.
bool IsContext(const JavaValue& v) {
    return v.kind == JavaValue::Kind::Object && v.object &&
           (v.object->kind == JavaInstance::Kind::Activity || v.object->kind == JavaInstance::Kind::Context);
}
}  // namespace

std::string& AndroidRuntime::LastError() {
    thread_local std::string error;
    return error;
}

// Returns false so that callers can fail and return in one statement. It locks gMutex and then the
// runtime's mutex_, one after the other, so it must be called with neither held. Without a runtime
// the message is stored but not counted.
bool AndroidRuntime::Fail(std::string message) {
    LastError() = std::move(message);
    std::shared_ptr<AndroidRuntime> rt;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        rt = gRuntime;
    }
    if (rt) {
        std::lock_guard<std::mutex> lock(rt->mutex_);
        ++rt->failures_;
    }
    return false;
}

// Example: looking up an unknown class "x.Y" fails with ClassNotFoundException and counts 1; a
// static call on that null class then reports the same text again, and the count goes to 2.
bool AndroidRuntime::FailOnNull(const std::string& what) {
    // A chain of calls goes on through null handles after its first failure; that failure stays
    // the one reported.
    if (!LastError().empty()) return Fail(LastError());
    return Fail("java.lang.NullPointerException: " + what);
}

// The constructing thread is recorded as the main thread. Without an engine android_ stays false,
// so Admit refuses every call. Both fields are written only here, which is why they are read
// without the lock.
AndroidRuntime::AndroidRuntime(Engine* engine) : engine_(engine), mainThread_(std::this_thread::get_id()) {
    std::string packageName;
    if (engine_ != nullptr) {
        android_ = engine_->config().platform == Platform::Android;
        packageName = engine_->config().appIdentifier;
    }
    playerClass_ = Make(JavaInstance::Kind::Class, AndroidBridge::kPlayerClass);
    toastClass_ = Make(JavaInstance::Kind::Class, AndroidBridge::kToastClass);
    activity_ = Make(JavaInstance::Kind::Activity, AndroidBridge::kPlayerClass, packageName);
    context_ = Make(JavaInstance::Kind::Context, AndroidBridge::kApplicationClass, packageName);
}

AndroidRuntime::~AndroidRuntime() { Shutdown(); }

std::shared_ptr<AndroidRuntime> AndroidRuntime::Acquire() {
    Engine* e = Engine::Current();
    {
        std::lock_guard<std::mutex> lock(gMutex);
        // The UI thread keeps its runtime even while another engine is current.
        if (gRuntime && (gRuntime->engine_ == e || gRuntime->OnUiThread())) return gRuntime;
    }
    // With no engine at all, any thread may go on and make a runtime without a driver.
    if (e != nullptr && !Engine::OnEngineThread()) {
        // Binding here would build the driver on this thread, racing the main one; the main thread's next
        // use tells the log.
        gUnboundUses.fetch_add(1);
        return nullptr;
    }
    std::shared_ptr<AndroidRuntime> fresh(new AndroidRuntime(e));
    std::shared_ptr<AndroidRuntime> old;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        old = std::move(gRuntime);
        // Published before the driver is made, so an Acquire nested in the object's creation finds
        // this runtime instead of building a second one.
        gRuntime = fresh;
    }
    // Shut down only after gMutex is free: stopping waits for the UI thread, and a runnable there
    // may itself need gMutex through Acquire or Fail.
    if (old) old->Shutdown();
    if (e != nullptr) {
        // The type may already be registered, by RegisterAndroidTypes or for an earlier engine, so
        // it is added only when missing.
        if (Registry::Global().Find(std::type_index(typeid(AndroidDriver))) == nullptr)
            AndroidDriver::Register(Registry::Global());
        SceneObject* go = e->CreateObject("AndroidDriver");
        fresh->driver_ = go->AddComponent<AndroidDriver>();
        // The driver's destruction ends the runtime, so a scene change must not take the object
        // away.
        e->KeepAcrossScenes(go);
        // The exchange reads and clears the count in one step, so each ignored call is reported
        // once: after 3 of them the warning says 3 and the count starts again from 0.
        if (const int n = gUnboundUses.exchange(0); n > 0)
            Log::Warning("Android bridge: " + std::to_string(n) +
                         " call(s) from another thread before the main thread used it did nothing");
    }
    return fresh;
}

// The pointer is copied out so that gMutex is not held during the wait, since the runnables waited
// for may need it. A driver whose runtime has been replaced does not match and returns at once.
void AndroidRuntime::FenceFrom(const AndroidDriver* driver) {
    std::shared_ptr<AndroidRuntime> rt;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        rt = gRuntime;
    }
    if (rt && rt->driver_ == driver) rt->WaitUiIdle();
}

// If Acquire has already replaced runtime A with B, the late destruction of A's driver finds B's
// driver here and leaves B running.
void AndroidRuntime::DriverGone(const AndroidDriver* driver) {
    std::shared_ptr<AndroidRuntime> old;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gRuntime || gRuntime->driver_ != driver) return;
        old = std::move(gRuntime);
    }
    old->Shutdown();
}

// The UI thread is moved out under the lock but stopped outside it, because a runnable still at
// work may need mutex_, for instance in SendFromUi. Such a runnable no longer counts as on the UI
// thread, so its message goes to PostToMain and is dropped there. A second call finds ui_ null and
// stops nothing, so the destructor may repeat it.
void AndroidRuntime::Shutdown() {
    std::unique_ptr<UiThread> ui;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // From here on the engine may go: nothing more is posted to it and no UI thread starts again.
        ended_ = true;
        ui = std::move(ui_);
    }
    if (ui) ui->Stop();
}

// Takes mutex_, which is not recursive, so callers must not hold it. False as long as nothing has
// been posted, since no thread exists yet.
bool AndroidRuntime::OnUiThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ui_ && ui_->IsCurrent();
}

void AndroidRuntime::RunOnUiThread(std::function<void()> task) {
    // Posted under the lock: a teardown on the main thread takes the UI thread away under the same lock, so
    // a post from another thread lands before it or not at all, never on a thread being destroyed.
    std::lock_guard<std::mutex> lock(mutex_);
    if (ended_) return;  // the engine has ended
    if (!ui_) ui_ = std::make_unique<UiThread>();
    // The captured this relies on Shutdown stopping the UI thread before the runtime's members are
    // destroyed.
    ui_->Post([this, t = std::move(task)] {
        // The UI thread must outlive a runnable that throws; the failure is reported on the main thread.
        try {
            t();
        } catch (const std::exception& ex) {
            // Copied because the exception ends with this handler, while the log call runs later
            // on the main thread.
            std::string what = ex.what();
            SendFromUi([what] { Log::Error("Android UI thread: runnable failed: " + what); });
        }
    });
}

// OnUiThread and PostToMain each take mutex_ themselves, so the lock is taken here only for the
// outbox. From any thread but the UI thread, fn is posted at once.
void AndroidRuntime::SendFromUi(std::function<void()> fn) {
    if (!OnUiThread()) {
        PostToMain(std::move(fn));
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    outbox_.push_back(std::move(fn));
}

void AndroidRuntime::WaitUiIdle() {
    UiThread* ui = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ui = ui_.get();
    }
    // Waits without mutex_, since the runnables being waited for may need it to post or to show a
    // toast.
    if (ui != nullptr) ui->WaitIdle();
    // Only the main thread empties the outbox, so a wait on another thread cannot hand messages
    // over before the frame's end.
    if (std::this_thread::get_id() != mainThread_) return;
    std::vector<std::function<void()>> out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapped out first because PostToMain locks mutex_ again; the loop then posts in the
        // order the messages were sent.
        out.swap(outbox_);
    }
    for (auto& fn : out) PostToMain(std::move(fn));
}

void AndroidRuntime::PostToMain(std::function<void()> fn) {
    // Under the lock, so that Shutdown cannot let the engine go while a post is on its way.
    std::lock_guard<std::mutex> lock(mutex_);
    if (engine_ != nullptr && !ended_) engine_->mainThread().Post(std::move(fn));
}

void AndroidRuntime::SetFailingCall(std::string member) {
    std::lock_guard<std::mutex> lock(mutex_);
    failing_ = std::move(member);
}

int AndroidRuntime::failedCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

std::vector<ToastRecord> AndroidRuntime::toasts() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return toasts_;
}

// Runnables already queued and messages in the outbox are left alone, so a toast shown after this
// starts a new log.
void AndroidRuntime::ResetControls() {
    std::lock_guard<std::mutex> lock(mutex_);
    failing_.clear();
    failures_ = 0;
    toasts_.clear();
}

// The platform test comes first, so off Android the switch makes no difference. Example: with the
// switch at "show", makeText is admitted and show is refused. Admission clears the thread's last
// error, so an error read afterwards belongs to this call or a later one.
bool AndroidRuntime::Admit(std::string_view member) {
    if (!android_) return Fail("java.lang.UnsatisfiedLinkError: no Java VM on this platform");
    bool failing = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        failing = !failing_.empty() && (failing_ == "*" || failing_ == member);
    }
    // Outside the lock, because Fail takes mutex_ to count.
    if (failing) return Fail("java.lang.RuntimeException: simulated failure of " + std::string(member));
    LastError().clear();
    return true;
}

bool AndroidRuntime::NoSuchMethod(const JavaInstance& target, std::string_view method) {
    return Fail("java.lang.NoSuchMethodError: " + target.className + "." + std::string(method) +
                " with these arguments");
}

std::shared_ptr<const JavaInstance> AndroidRuntime::FindClass(std::string_view name) {
    if (!Admit(name)) return nullptr;
    if (name == AndroidBridge::kPlayerClass) return playerClass_;
    if (name == AndroidBridge::kToastClass) return toastClass_;
    Fail("java.lang.ClassNotFoundException: " + std::string(name));
    return nullptr;
}

bool AndroidRuntime::GetStatic(const JavaInstance* cls, std::string_view field, JavaValue& out) {
    // Tested before Admit, which would clear the earlier error that FailOnNull has to keep.
    if (cls == nullptr) return FailOnNull(std::string(field) + " of a null class");
    if (!Admit(field)) return false;
    if (cls->className == AndroidBridge::kPlayerClass && field == AndroidBridge::kActivityField) {
        out = JavaValue::Of(activity_);
        return true;
    }
    if (cls->className == AndroidBridge::kToastClass && (field == "LENGTH_SHORT" || field == "LENGTH_LONG")) {
        // Only the two names get this far: "LENGTH_LONG" gives 1 and "LENGTH_SHORT" gives 0.
        out = JavaValue(field == "LENGTH_LONG" ? AndroidBridge::kLengthLong : AndroidBridge::kLengthShort);
        return true;
    }
    return Fail("java.lang.NoSuchFieldError: " + cls->className + "." + std::string(field));
}

// Matches the target's kind, then the method name, then the number and kinds of arguments;
// whatever matches no branch falls out of the switch to NoSuchMethod. The null test precedes Admit
// for the same reason as in GetStatic.
bool AndroidRuntime::Dispatch(const JavaInstance* target, std::string_view method,
                            std::span<const JavaValue> args, JavaValue& out) {
    if (target == nullptr) return FailOnNull(std::string(method) + " on a null handle");
    if (!Admit(method)) return false;
    // Clears any earlier result. runOnUiThread, show and cancel leave this default value in place,
    // and the Call wrappers test it against Kind::Void.
    out = JavaValue();
    switch (target->kind) {
        case JavaInstance::Kind::Class:
            if (target->className == AndroidBridge::kToastClass && method == "makeText") {
                // A context, a text and the int 1 pass; leaving out the length, or giving it as a
                // text, is a NoSuchMethodError. This comes before the thread test, so wrong
                // arguments give the same error on every thread.
                if (args.size() != 3 || !IsContext(args[0]) || args[1].kind != JavaValue::Kind::String ||
                    args[2].kind != JavaValue::Kind::Int)
                    return NoSuchMethod(*target, method);
                if (!OnUiThread())
                    return Fail(
                        "java.lang.RuntimeException: Can't toast on a thread that has not called "
                        "Looper.prepare()");
                out = JavaValue::Of(
                    Make(JavaInstance::Kind::Toast, AndroidBridge::kToastClass, args[1].s, args[2].i));
                return true;
            }
            break;
        case JavaInstance::Kind::Activity:
        case JavaInstance::Kind::Context:
            if (method == "getApplicationContext" && args.empty()) {
                out = JavaValue::Of(context_);
                return true;
            }
            if (method == "getPackageName" && args.empty()) {
                out = JavaValue(target->text);
                return true;
            }
            // Only the activity has this method; the application context, which shares the
            // branches above, ends in NoSuchMethod.
            if (target->kind == JavaInstance::Kind::Activity && method == "runOnUiThread" &&
                args.size() == 1 && args[0].kind == JavaValue::Kind::Runnable) {
                // Does not wait for the runnable, so true says nothing about how it ends.
                RunOnUiThread(args[0].run);
                return true;
            }
            break;
        case JavaInstance::Kind::Toast:
            if (method == "show" && args.empty()) {
                ShowToast(*target);
                return true;
            }
            if (method == "getDuration" && args.empty()) {
                out = JavaValue(target->duration);
                return true;
            }
            // Changes nothing: a toast already shown stays in the log.
            if (method == "cancel" && args.empty()) return true;
            break;
    }
    return NoSuchMethod(*target, method);
}

// Each call adds a record, so showing one toast twice logs it twice. The lock ends before
// SendFromUi, which takes it again.
void AndroidRuntime::ShowToast(const JavaInstance& toast) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toasts_.push_back(ToastRecord{toast.text, toast.duration});
    }
    // The trace belongs to the main thread.
    Engine* e = engine_;
    // The engine is not null here, since without one Admit refuses show. The text is copied
    // because the toast may be released before this runs, and now() is read on the main thread at
    // delivery, not when the toast was shown.
    SendFromUi([e, text = toast.text] {
        if (e->trace().Listening())
            e->trace().Emit(TraceEvent{TraceKind::Toast, e->now(), text, {}, 0, true, nullptr});
    });
}

}  // namespace furrow
