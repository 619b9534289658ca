/*
 * Keeps the current runtime of the simulated ads and carries plug-in events from timers to
 * handlers. A tick runs the due timers, these add events to batch_, and Flush passes the batch to
 * the callback thread and waits for it. Get replaces the runtime when the current engine changes,
 * and the destruction of its driver ends it.
 */
#include "kit/ads/AdsRuntime.hpp"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/app/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"
#include "kit/ads/AdsCallbackThread.hpp"
#include "kit/ads/AdsDriver.hpp"
#include "kit/ads/AdsPlugin.hpp"

namespace furrow {

namespace {
AdsRuntime* gRuntime = nullptr;
std::atomic<std::uint64_t> gEpoch{0};
// Uses from other threads before the main thread bound the kit to its engine.
std::atomic<int> gUnboundUses{0};
// Clock sums drift by a few ulps; a timer due "now" must fire now.
constexpr double kEps = 1e-9;
}  // namespace

AdsRuntime::AdsRuntime(Engine* engine) : engine_(engine), epoch_(++gEpoch) {}

AdsRuntime::~AdsRuntime() { Shutdown(); }

AdsRuntime* AdsRuntime::Existing() { return gRuntime; }

// Epochs count from 1, because the constructor increments before it reads, which leaves 0 free to
// mean no runtime.
std::uint64_t AdsRuntime::Epoch() { return gRuntime == nullptr ? 0 : gRuntime->epoch_; }

AdsRuntime& AdsRuntime::Get() {
    Engine* e = Engine::Current();
    if (gRuntime != nullptr && gRuntime->engine_ == e) return *gRuntime;
    if (e != nullptr && !Engine::OnEngineThread()) {
        // Binding here would build the driver on this thread; this thread gets a runtime that does
        // nothing, and the main thread's next binding tells the log.
        gUnboundUses.fetch_add(1);
        thread_local AdsRuntime unbound(nullptr);
        return unbound;
    }
    // Settings made before any engine existed carry into the first one.
    const bool carry = gRuntime != nullptr && gRuntime->engine_ == nullptr;
    // Copied before the delete below frees the old settings. A runtime that belonged to another
    // engine passes nothing on, and the new one gets the defaults.
    const Settings carried = carry ? gRuntime->settings : Settings{};
    delete gRuntime;
    gRuntime = new AdsRuntime(e);
    gRuntime->settings = carried;
    if (e != nullptr) {
        if (Registry::Global().Find(std::type_index(typeid(AdsDriver))) == nullptr)
            AdsDriver::Register(Registry::Global());
        SceneObject* go = e->CreateObject("AdsDriver");
        // TickFrom and DriverGone compare against this pointer, so a driver from an earlier
        // runtime can neither tick nor delete the present one.
        gRuntime->driver_ = go->AddComponent<AdsDriver>();
        e->KeepAcrossScenes(go);
        if (const int n = gUnboundUses.exchange(0); n > 0)
            Log::Warning("ads: " + std::to_string(n) +
                         " use(s) from another thread before the main thread used the ads kit did nothing");
    }
    return *gRuntime;
}

void AdsRuntime::TickFrom(AdsDriver* driver) {
    if (gRuntime != nullptr && gRuntime->driver_ == driver) gRuntime->Tick();
}

void AdsRuntime::DriverGone(const AdsDriver* driver) {
    if (gRuntime == nullptr || gRuntime->driver_ != driver) return;
    delete gRuntime;
    gRuntime = nullptr;
}

double AdsRuntime::Now() const { return engine_ == nullptr ? 0.0 : engine_->unscaledNow(); }

void AdsRuntime::At(double due, const void* owner, std::function<void()> fn) {
    Timer t{due, nextSeq_++, owner, std::move(fn)};
    // Inserts after timers with the same due time, which keeps them in the order they were set:
    // with timers due at 1, 2 and 3, a new one due at 2 goes between the old 2 and the 3.
    auto at = std::upper_bound(timers_.begin(), timers_.end(), t.due,
                               [](double d, const Timer& x) { return d < x.due; });
    timers_.insert(at, std::move(t));
}

void AdsRuntime::Cancel(const void* owner) {
    std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

void AdsRuntime::RaiseOnCallbackThread(std::function<void()> fn) {
    // The option is read when the event is raised, so changing it later does not move events
    // already in the batch.
    if (AdsPlugin::raiseEventsOnMainThread() && engine_ != nullptr) {
        Engine* e = engine_;
        batch_.push_back([e, f = std::move(fn)] { e->mainThread().Post(f); });
    } else {
        batch_.push_back(std::move(fn));
    }
}

void AdsRuntime::RunCallback(const char* what, const std::function<void()>& fn) {
    // Without an engine there is no boundary to run in, so an exception from fn reaches the
    // caller.
    if (engine_ != nullptr && driver_ != nullptr)
        engine_->Guard(driver_, what, fn);
    else
        fn();
}

void AdsRuntime::Note(std::string_view detail) const {
    if (engine_ == nullptr || !engine_->trace().Listening()) return;
    engine_->trace().Emit(TraceEvent{TraceKind::Note, engine_->now(), "ads", detail, 0, true, nullptr});
}

void AdsRuntime::Tick() {
    const double now = Now();
    // With now at 2.9999999999, a timer due at 3 still fires, since adding kEps passes 3.
    while (!timers_.empty() && timers_.front().due <= now + kEps) {
        // Taken out of the list before it runs, because fn may call At or Cancel and change
        // timers_. A timer that fn sets for the current time runs in this same loop.
        Timer t = std::move(timers_.front());
        timers_.erase(timers_.begin());
        t.fn();
    }
    Flush();
}

void AdsRuntime::Flush() {
    if (batch_.empty()) return;
    // The thread starts with the first batch, so an engine that raises no ad events never has one.
    if (!thread_) thread_ = std::make_unique<AdsCallbackThread>();
    std::vector<std::function<void()>> jobs;
    jobs.swap(batch_);
    Engine* e = engine_;
    for (auto& job : jobs) {
        thread_->Post([e, fn = std::move(job)] {
            // A handler that throws must not take the thread (and the process) down.
            try {
                fn();
            } catch (const std::exception& ex) {
                if (e == nullptr) return;
                std::string what = ex.what();
                // The text is copied because ex ends with the catch block, while the log entry is
                // written later on the main thread.
                e->mainThread().Post([what] { Log::Error("ads plug-in callback failed: " + what); });
            }
        });
    }
    // The main thread blocks here, so a handler on the callback thread must not wait for
    // main-thread work.
    thread_->WaitIdle();
}

void AdsRuntime::Shutdown() {
    // Timers and batched events are dropped without running; tasks already posted to the thread
    // still finish, because Stop drains its queue before joining.
    timers_.clear();
    batch_.clear();
    if (thread_) {
        thread_->Stop();
        thread_.reset();
    }
}

}  // namespace furrow
