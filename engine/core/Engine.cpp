#include "engine/core/Engine.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/EngineTypes.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
namespace {

Engine* current = nullptr;
constexpr double kEps = 1e-9;

void RemoveFrom(std::vector<Component*>& v, Component* c, bool& dirty) {
    for (auto& p : v) {
        if (p == c) {
            p = nullptr;
            dirty = true;
        }
    }
}

std::string Label(const std::filesystem::path& file) {
    // Messages name files relative to the working directory where that is shorter.
    std::error_code ec;
    auto rel = std::filesystem::relative(file, std::filesystem::current_path(ec), ec);
    if (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) return rel.string();
    return file.string();
}

}  // namespace

namespace detail {
double ScaledNow() { return current == nullptr ? 0.0 : current->now(); }
double RealNow() { return current == nullptr ? 0.0 : current->unscaledNow(); }
}  // namespace detail

// ---------------------------------------------------------------------------- input

void InputState::PressKey(int code) { pending_.emplace_back(code, true); }
void InputState::ReleaseKey(int code) { pending_.emplace_back(code, false); }
void InputState::SetAcceleration(float x, float y, float z) {
    accel[0] = x;
    accel[1] = y;
    accel[2] = z;
}
void InputState::Sample() {
    std::fill(std::begin(down), std::end(down), false);
    std::fill(std::begin(up), std::end(up), false);
    // One transition per key per frame, so a press and release queued together span two frames.
    std::size_t used = 0;
    bool touched[512] = {};
    for (; used < pending_.size(); ++used) {
        const auto [code, press] = pending_[used];
        if (code < 0 || code >= 512) continue;
        const auto k = static_cast<std::size_t>(code);
        if (touched[k]) break;
        touched[k] = true;
        if (press && !held[k]) down[k] = true;
        if (!press && held[k]) up[k] = true;
        held[k] = press;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

// ---------------------------------------------------------------------------- life

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    previous_ = current;
    current = this;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterEngineTypes(Registry::Global());
    }
    Random::InitState(config_.seed);
    std::filesystem::path save = config_.savePath;
    if (save.empty()) {
        tempStore_ = std::filesystem::temp_directory_path() /
                     ("furrow-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".db");
        save = tempStore_;
    }
    store_ = OpenStore(save);

    const auto buildFile = config_.assetsDir / "build.json";
    if (std::filesystem::exists(buildFile)) {
        std::ifstream in(buildFile);
        try {
            const auto j = nlohmann::json::parse(in);
            for (const auto& s : j.at("scenes")) buildList_.push_back(s.get<std::string>());
        } catch (const std::exception& e) {
            WriteLog(LogLevel::Error, Label(buildFile) + ": build list: " + e.what());
        }
    }
    active_ = std::make_unique<Scene>();
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "KeepAcrossScenes";
    persistent_->persistent = true;
    frames_.reserve(512);
    steps_.reserve(256);
    lateFrames_.reserve(256);
    starts_.reserve(256);
    calls_.reserve(128);
    routines_.reserve(128);
    destroyQueue_.reserve(64);
    // Every scene has physics, as on the phone; the world rebuilds itself per scene.
    physics_ = CreatePhysicsWorld(*this);
    AddSystem(physics_.get());
    earlyLog_ = log_.size();
}

Engine::~Engine() {
    current = this;
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    calls_.clear();
    for (Scene* s : {active_.get(), persistent_.get()}) {
        while (!s->roots().empty()) DestroyImmediate(s->roots().back().get());
    }
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    templates_.clear();
    if (physics_) {
        RemoveSystem(physics_.get());
        physics_.reset();
    }
    assets_.clear();
    store_.reset();
    if (!tempStore_.empty()) {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(tempStore_.string() + suffix, ec);
    }
    current = previous_;
}

Engine* Engine::Current() { return current; }

void Engine::AddSystem(EngineSystem* s) { systems_.push_back(s); }
void Engine::RemoveSystem(EngineSystem* s) { std::erase(systems_, s); }

// ---------------------------------------------------------------------------- frame

void Engine::RunFrame() {
    Engine* saved = current;
    current = this;
    ReplayEarlyLog();
    ++frame_;
    unscaledFrameDelta_ = std::min(config_.frameTime, config_.maxFrameDelta);
    frameDelta_ = unscaledFrameDelta_ * static_cast<double>(timeScale_);
    unscaledNow_ += unscaledFrameDelta_;
    now_ += frameDelta_;

    mainThread_.Drain([this](std::function<void()>& fn) { Guard(nullptr, "a main-thread task", fn); });
    input_.Sample();
    RunStarts();

    fixedAccumulator_ += frameDelta_;
    while (fixedAccumulator_ + kEps >= config_.stepDelta) {
        fixedAccumulator_ -= config_.stepDelta;
        inStep_ = true;
        const std::size_t n = steps_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = steps_[i];
            if (c != nullptr) Guard(c, "OnStep", [c] { c->OnStep(); });
        }
        for (EngineSystem* s : systems_) s->Step(config_.stepDelta);
        ++physicsSteps_;
        stepTime_ += config_.stepDelta;
        inStep_ = false;
    }

    RunStarts();
    {
        const std::size_t n = frames_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = frames_[i];
            if (c != nullptr) Guard(c, "OnFrame", [c] { c->OnFrame(); });
        }
    }
    RunCalls();
    RunRoutines();
    {
        const std::size_t n = lateFrames_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = lateFrames_[i];
            if (c != nullptr) Guard(c, "OnLateFrame", [c] { c->OnLateFrame(); });
        }
    }
    ApplyDestroys();
    CompactLists();
    AdvanceAsyncLoad();
    ApplyPendingLoad();
    // The frame's writes are one transaction: a game action is kept whole or not at all.
    store_->Commit();
    current = saved == nullptr ? this : saved;
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) RunFrame();
}

void Engine::RunFor(double seconds) {
    const double until = now_ + seconds;
    // At a time scale near zero the game clock barely moves; the unscaled clock bounds the wait
    // so that a paused game cannot turn a second into a million frames.
    const double realUntil = unscaledNow_ + seconds;
    while (now_ + kEps < until && unscaledNow_ + kEps < realUntil && !quitRequested_) RunFrame();
}

void Engine::SetScale(float s) {
    if (s < 0) s = 0;
    const bool changed = s != timeScale_;
    timeScale_ = s;
    if (trace_.Listening())
        trace_.Emit(TraceEvent{TraceKind::TimeScale, now_, {}, {}, static_cast<double>(s), changed, nullptr});
}

void Engine::SetMasterVolume(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    const bool changed = v != masterVolume_;
    masterVolume_ = v;
    if (trace_.Listening())
        trace_.Emit(TraceEvent{TraceKind::Volume, now_, {}, {}, static_cast<double>(v), changed, nullptr});
}

void Engine::RunStarts() {
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (c == nullptr) continue;
        c->startQueued_ = false;
        if (!c->onEnableCalled_ || c->started_ || c->destroying_) continue;
        // An object destroyed before its first frame (a second copy of a singleton) never starts.
        bool doomed = false;
        for (const SceneObject* g = c->sceneObject_; g != nullptr && !doomed; g = g->parent_) doomed = g->destroying_;
        if (doomed) continue;
        c->started_ = true;
        const Ref<Component> alive(c);  // OnStart may destroy its own object at once
        Guard(c, "OnStart", [c] { c->OnStart(); });
        if (alive.get() != nullptr && c->onEnableCalled_ && !c->destroying_) ScheduleHooks(c);
    }
    starts_.clear();
}

void Engine::ScheduleHooks(Component* c) {
    if (c->scheduled_ || c->typeInfo_ == nullptr) return;
    c->scheduled_ = true;
    const unsigned h = c->typeInfo_->hooks;
    if ((h & kHookFrame) != 0) frames_.push_back(c);
    if ((h & kHookStep) != 0) steps_.push_back(c);
    if ((h & kHookLateFrame) != 0) lateFrames_.push_back(c);
}

void Engine::UnscheduleHooks(Component* c) {
    if (c->startQueued_) {
        RemoveFrom(starts_, c, listsDirty_);
        c->startQueued_ = false;
    }
    if (!c->scheduled_) return;
    c->scheduled_ = false;
    const unsigned h = c->typeInfo_->hooks;
    if ((h & kHookFrame) != 0) RemoveFrom(frames_, c, listsDirty_);
    if ((h & kHookStep) != 0) RemoveFrom(steps_, c, listsDirty_);
    if ((h & kHookLateFrame) != 0) RemoveFrom(lateFrames_, c, listsDirty_);
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    for (auto* v : {&frames_, &steps_, &lateFrames_}) std::erase(*v, nullptr);
}

// ---------------------------------------------------------------------------- activation

void Engine::OnEnabledChanged(Component* c) {
    SceneObject* go = c->sceneObject_;
    if (go == nullptr || go->dormant_ || c->destroying_) return;
    if (!go->activeInHierarchy()) return;
    if (c->enabled_) {
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard(c, "OnCreate", [c] { c->OnCreate(); });
        }
        if (!c->enabled_ || c->onEnableCalled_) return;
        c->onEnableCalled_ = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->onEnableCalled_) return;
        if (c->started_) {
            ScheduleHooks(c);
        } else if (!c->startQueued_) {
            c->startQueued_ = true;
            starts_.push_back(c);
        }
    } else if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        UnscheduleHooks(c);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    for (EngineSystem* s : systems_) s->OnComponentEnabledChanged(c, c->activeAndEnabled());
}

void Engine::ActivateTree(SceneObject* go) {
    if (!go->activeSelf_ || go->destroying_) return;
    // Index loop: OnCreate may add components to this object.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard(c, "OnCreate", [c] { c->OnCreate(); });
            if (!go->activeInHierarchy()) return;
        }
        if (c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            Guard(c, "OnEnable", [c] { c->OnEnable(); });
            if (!go->activeInHierarchy()) return;
            if (c->onEnableCalled_) {
                if (c->started_) {
                    ScheduleHooks(c);
                } else if (!c->startQueued_) {
                    c->startQueued_ = true;
                    starts_.push_back(c);
                }
            }
        }
    }
    for (std::size_t i = 0; i < go->children_.size(); ++i) {
        ActivateTree(go->children_[i].get());
        if (!go->activeInHierarchy()) return;
    }
}

void Engine::DeactivateTree(SceneObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->onEnableCalled_) continue;
        c->onEnableCalled_ = false;
        UnscheduleHooks(c);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    StopRoutinesOf(go);
    for (std::size_t i = 0; i < go->children_.size(); ++i) {
        SceneObject* ch = go->children_[i].get();
        if (ch->activeSelf_) DeactivateTree(ch);
    }
}

void Engine::OnActiveChanged(SceneObject* go, bool wasActiveInHierarchy) {
    if (go->dormant_) return;
    const bool now = go->activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now) {
        ActivateTree(go);
    } else {
        DeactivateTree(go);
    }
    for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(go, now);
}

void Engine::Activate(SceneObject* root) {
    SceneLoader::SetDormant(root, false);
    if (root->activeInHierarchy()) {
        ActivateTree(root);
        for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(root, true);
    }
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    auto go = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = go.get();
    if (parent != nullptr) {
        SceneLoader::AddChildRaw(parent, std::move(go));
    } else {
        active_->AddRoot(std::move(go));
    }
    return raw;
}

// ---------------------------------------------------------------------------- destroy

void Engine::Destroy(Object* obj, float delay) {
    if (obj == nullptr) return;
    if (delay > 0) {
        delayedDestroys_.push_back(DelayedDestroy{Ref<Object>(obj), now_ + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<SceneObject*>(obj)) {
        if (go->destroying_) return;
        go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroying_ || dynamic_cast<Transform*>(c) != nullptr) return;
        c->destroying_ = true;
    }
    destroyQueue_.emplace_back(obj);
}

void Engine::ApplyDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_) {
            if (d.due <= now_ + kEps) {
                if (Object* o = d.target.get()) Destroy(o, 0);
                d.target.reset();
            }
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target.wasSet(); });
    }
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (Object* o = destroyQueue_[i].get()) DestroyImmediate(o);
    }
    destroyQueue_.clear();
}

void Engine::StopRoutinesOf(SceneObject* go) {
    for (auto& r : routines_) {
        if (!r.alive) continue;
        Component* owner = r.owner.get();
        if (owner == nullptr || owner->sceneObject_ == go) r.alive = false;
    }
}

void Engine::DestroyTree(SceneObject* go) {
    // Everything is disabled first, parents before children, then everything is destroyed.
    DisableTree(go);
    DestroyCallbacks(go);
}

void Engine::DisableTree(SceneObject* go) {
    go->destroying_ = true;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        c->destroying_ = true;
        if (!c->onEnableCalled_) continue;
        c->onEnableCalled_ = false;
        UnscheduleHooks(c);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    for (std::size_t i = 0; i < go->children_.size(); ++i) DisableTree(go->children_[i].get());
}

void Engine::DestroyCallbacks(SceneObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        UnscheduleHooks(c);
        if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        CancelCalls(c, {});
        for (EngineSystem* s : systems_) s->OnComponentDestroyed(c);
    }
    StopRoutinesOf(go);
    for (std::size_t i = 0; i < go->children_.size(); ++i) DestroyCallbacks(go->children_[i].get());
}

void Engine::DestroyImmediate(Object* obj) {
    if (obj == nullptr) return;
    if (auto* go = dynamic_cast<SceneObject*>(obj)) {
        const bool wasActive = go->activeInHierarchy() && !go->dormant_;
        if (wasActive) {
            for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(go, false);
        }
        DestroyTree(go);
        std::unique_ptr<SceneObject> owned;
        if (SceneObject* p = go->parent_) {
            auto& v = p->children_;
            auto it = std::find_if(v.begin(), v.end(), [go](const auto& q) { return q.get() == go; });
            if (it != v.end()) {
                owned = std::move(*it);
                v.erase(it);
            }
        } else {
            for (Scene* s : {active_.get(), persistent_.get()}) {
                if (!owned) owned = s->TakeRoot(go);
            }
            if (!owned) {
                for (auto& [n, t] : templates_) {
                    if (!owned) owned = t->TakeRoot(go);
                }
            }
        }
        return;  // owned goes out of scope here and frees the tree
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c) != nullptr) return;
        SceneObject* go = c->sceneObject_;
        c->destroying_ = true;
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            UnscheduleHooks(c);
            Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
        UnscheduleHooks(c);
        if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        CancelCalls(c, {});
        for (auto& r : routines_) {
            if (r.owner.get() == c) r.alive = false;
        }
        for (EngineSystem* s : systems_) s->OnComponentDestroyed(c);
        auto& v = go->components_;
        auto it = std::find_if(v.begin(), v.end(), [c](const auto& q) { return q.get() == c; });
        if (it != v.end()) v.erase(it);
        return;
    }
    if (auto* a = dynamic_cast<Asset*>(obj)) {
        for (auto it = assets_.begin(); it != assets_.end(); ++it) {
            if (it->second.get() == a) {
                assets_.erase(it);
                break;
            }
        }
    }
}

void Engine::KeepAcrossScenes(SceneObject* go) {
    if (go == nullptr) return;
    while (go->parent_ != nullptr) go = go->parent_;
    if (go->scene_ == persistent_.get()) return;
    if (go->scene_ != active_.get()) return;
    if (auto owned = active_->TakeRoot(go)) persistent_->AddRoot(std::move(owned));
}

// ---------------------------------------------------------------------------- named calls

void Engine::ScheduleCall(Component* c, std::string_view method, double delay, double rate, bool repeating) {
    const MethodInfo* m = c->typeInfo_ == nullptr ? nullptr : c->typeInfo_->FindMethod(method);
    if (m == nullptr || m->arg != ArgKind::None) {
        WriteLog(LogLevel::Error, "named call: " + (c->typeInfo_ ? c->typeInfo_->name : std::string("?")) + "." +
                                 std::string(method) + " is not a registered method without arguments");
        return;
    }
    calls_.push_back(PendingCall{c, m, now_ + std::max(0.0, delay), rate, repeating, callSeq_++, 0});
}

void Engine::CancelCalls(const Component* c, std::string_view method) {
    std::erase_if(calls_, [&](const PendingCall& e) {
        return e.target.get() == c && (method.empty() || e.method->name == method);
    });
}

bool Engine::HasPendingCall(const Component* c, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const PendingCall& e) {
        return e.target.get() == c && (method.empty() || e.method->name == method);
    });
}

void Engine::RunCalls() {
    for (;;) {
        // Earliest due first; ties in scheduling order.
        std::size_t best = calls_.size();
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const PendingCall& e = calls_[i];
            if (e.due > now_ + kEps || e.lastFrame == frame_) continue;
            if (best == calls_.size() || e.due < calls_[best].due ||
                (e.due == calls_[best].due && e.seq < calls_[best].seq))
                best = i;
        }
        if (best == calls_.size()) break;
        PendingCall& e = calls_[best];
        Component* c = e.target.get();
        const MethodInfo* m = e.method;
        if (c == nullptr) {
            calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
            continue;
        }
        if (e.repeating) {
            e.lastFrame = frame_;
            e.due = e.rate > 0 ? e.due + e.rate : now_;
        } else {
            calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
        }
        Guard(c, m->name.c_str(), [c, m] { m->call(*c, MethodArg{}); });
    }
}

bool Engine::CallMethod(Component* c, std::string_view method, const MethodArg& arg) {
    if (c == nullptr || c->typeInfo_ == nullptr) return false;
    const MethodInfo* m = c->typeInfo_->FindMethod(method);
    if (m == nullptr) return false;
    if (m->arg != ArgKind::None && m->arg != arg.kind) return false;
    Guard(c, m->name.c_str(), [c, m, &arg] { m->call(*c, arg); });
    return true;
}

// ---------------------------------------------------------------------------- routines

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (owner == nullptr || owner->sceneObject_ == nullptr || !owner->sceneObject_->activeInHierarchy() ||
        owner->destroying_) {
        WriteLog(LogLevel::Error, "routine not started: the object \"" +
                                 (owner && owner->sceneObject_ ? owner->sceneObject_->name : std::string("?")) +
                                 "\" is inactive");
        h.destroy();
        return 0;
    }
    const RoutineId id = nextRoutine_++;
    routines_.push_back(RoutineEntry{owner, h, id, true, frame_});
    ResumeRoutine(routines_.size() - 1);
    return id;
}

void Engine::ResumeRoutine(std::size_t index) {
    Routine::Handle h = routines_[index].handle;
    Component* owner = routines_[index].owner.get();
    routines_[index].lastFrame = frame_;
    Guard(owner, "a routine", [h] {
        h.resume();
        if (h.promise().error) {
            auto err = h.promise().error;
            h.promise().error = nullptr;
            std::rethrow_exception(err);
        }
    });
    // The vector may have grown while the routine ran.
    if (h.done()) routines_[index].alive = false;
}

void Engine::StopRoutine(const Component* owner, RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id && r.owner.get() == owner) r.alive = false;
    }
}

void Engine::StopAllRoutines(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner.get() == owner) r.alive = false;
    }
}

std::size_t Engine::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) {
        return r.alive;
    }));
}

void Engine::RunRoutines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.alive || r.lastFrame == frame_) continue;
        if (r.owner.get() == nullptr) {
            r.alive = false;
            continue;
        }
        const auto& p = r.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::ScaledSeconds: ready = now_ + kEps >= p.until; break;
            case WaitKind::RealSeconds: ready = unscaledNow_ + kEps >= p.until; break;
            case WaitKind::Async: ready = p.op == nullptr || p.op->done; break;
        }
        if (ready) ResumeRoutine(i);
    }
    CompactRoutines();
}

void Engine::CompactRoutines() {
    std::erase_if(routines_, [](RoutineEntry& r) {
        if (r.alive) return false;
        if (r.handle) r.handle.destroy();
        return true;
    });
}

// ---------------------------------------------------------------------------- scenes

std::filesystem::path Engine::FindAssetFile(const std::filesystem::path& relative) const {
    std::error_code ec;
    if (auto p = config_.assetsDir / relative; std::filesystem::exists(p, ec)) return p;
    for (const auto& d : config_.extraAssetDirs) {
        if (auto p = d / relative; std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

int Engine::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<LoadError> Engine::ReadScene(std::string_view name, int buildIndex, std::unique_ptr<Scene>& out) {
    ReplayEarlyLog();
    const std::string file = "scenes/" + std::string(name) + ".json";
    const auto path = FindAssetFile(file);
    if (path.empty()) return LoadError{file + ": scene: no scene named \"" + std::string(name) + "\""};
    if (auto err = SceneLoader::LoadScene(*this, path, Label(path), out)) return err;
    out->name = std::string(name);
    out->buildIndex = buildIndex >= 0 ? buildIndex : BuildIndexOf(name);
    out->path = path.string();
    return std::nullopt;
}

std::optional<LoadError> Engine::SwapInScene(std::unique_ptr<Scene> scene) {
    for (EngineSystem* s : systems_) s->OnSceneUnloading();
    while (!active_->roots().empty()) DestroyImmediate(active_->roots().front().get());
    CompactRoutines();
    active_ = std::move(scene);
    lastLoadError_.reset();
    if (trace_.Listening())
        trace_.Emit(TraceEvent{TraceKind::SceneLoaded, now_, active_->name, {},
                               static_cast<double>(active_->buildIndex), true, nullptr});
    // From a snapshot: OnCreate may instantiate new roots or move its root to the persistent scene.
    std::vector<Ref<SceneObject>> loaded;
    loaded.reserve(active_->roots().size());
    for (const auto& r : active_->roots()) loaded.emplace_back(r.get());
    for (const auto& ref : loaded) {
        SceneObject* r = ref.get();
        if (r != nullptr && r->dormant_) Activate(r);
    }
    for (EngineSystem* s : systems_) s->OnSceneLoaded();
    return std::nullopt;
}

std::optional<LoadError> Engine::LoadSceneNow(std::string_view name) {
    Engine* saved = current;
    current = this;
    std::unique_ptr<Scene> scene;
    auto err = ReadScene(name, -1, scene);
    if (err) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
    } else {
        SwapInScene(std::move(scene));
    }
    current = saved == nullptr ? this : saved;
    return err;
}

std::optional<LoadError> Engine::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        LoadError err{"build.json: scenes: build index " + std::to_string(buildIndex) + " is not in the build list"};
        WriteLog(LogLevel::Error, err.message);
        lastLoadError_ = err;
        return err;
    }
    return LoadSceneNow(buildList_[static_cast<std::size_t>(buildIndex)]);
}

void Engine::RequestLoad(std::string_view name) { pendingLoad_ = PendingLoad{std::string(name), -1, nullptr, 0}; }

void Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        WriteLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) +
                                 " couldn't be loaded because it is not in the build list");
        return;
    }
    pendingLoad_ = PendingLoad{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, nullptr, 0};
}

SceneLoad* Engine::RequestLoadAsync(int buildIndex) {
    asyncOps_.push_back(std::make_unique<SceneLoad>());
    SceneLoad* op = asyncOps_.back().get();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) {
        WriteLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) +
                                 " couldn't be loaded because it is not in the build list");
        op->done = true;
        return op;
    }
    asyncLoad_ = PendingLoad{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, op,
                             std::max(1, config_.asyncLoadFrames)};
    return op;
}

SceneLoad* Engine::RequestLoadAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        asyncOps_.push_back(std::make_unique<SceneLoad>());
        SceneLoad* op = asyncOps_.back().get();
        asyncLoad_ = PendingLoad{std::string(name), -1, op, std::max(1, config_.asyncLoadFrames)};
        return op;
    }
    return RequestLoadAsync(index);
}

void Engine::AdvanceAsyncLoad() {
    if (!asyncLoad_) return;
    PendingLoad& p = *asyncLoad_;
    if (p.framesLeft > 0) {
        --p.framesLeft;
        const int total = std::max(1, config_.asyncLoadFrames);
        p.async->progress = 0.9f * static_cast<float>(total - p.framesLeft) / static_cast<float>(total);
        return;
    }
    if (!p.async->activateWhenReady) return;
    PendingLoad done = p;
    asyncLoad_.reset();
    std::unique_ptr<Scene> scene;
    if (auto err = ReadScene(done.name, done.buildIndex, scene)) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
        done.async->done = true;
        return;
    }
    SwapInScene(std::move(scene));
    done.async->progress = 1.0f;
    done.async->done = true;
}

void Engine::ApplyPendingLoad() {
    if (!pendingLoad_) return;
    PendingLoad p = *pendingLoad_;
    pendingLoad_.reset();
    std::unique_ptr<Scene> scene;
    if (auto err = ReadScene(p.name, p.buildIndex, scene)) {
        WriteLog(LogLevel::Error, err->message);
        lastLoadError_ = err;
        return;
    }
    SwapInScene(std::move(scene));
}

SceneObject* Engine::Template(std::string_view name, std::optional<LoadError>* error) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second->roots().front().get();
    const std::string file = "templates/" + std::string(name) + ".json";
    const auto path = FindAssetFile(file);
    LoadError err;
    if (path.empty()) {
        err = LoadError{file + ": template: no template named \"" + std::string(name) + "\""};
    } else {
        std::unique_ptr<Scene> scene;
        if (auto e = SceneLoader::LoadTemplate(*this, path, Label(path), scene)) {
            err = *e;
        } else {
            scene->name = std::string(name);
            SceneObject* root = scene->roots().front().get();
            templates_.emplace(std::string(name), std::move(scene));
            return root;
        }
    }
    if (error != nullptr) *error = err;
    return nullptr;
}

// ---------------------------------------------------------------------------- instantiate

namespace {
struct CopyMap {
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::vector<std::pair<Component*, const Component*>> components;
    Object* Find(Object* o) const {
        for (const auto& [from, to] : pairs) {
            if (from == o) return to;
        }
        return o;
    }
};

std::unique_ptr<SceneObject> CopyTree(const SceneObject* src, CopyMap& map) {
    auto go = std::make_unique<SceneObject>(src->name);
    SceneLoader::SetDormant(go.get(), true);
    go->tag = src->tag;
    go->stableId = src->stableId;
    SceneLoader::SetActiveSelfRaw(go.get(), src->activeSelf());
    go->transform()->localPosition = src->transform()->localPosition;
    go->transform()->localRotation = src->transform()->localRotation;
    go->transform()->localScale = src->transform()->localScale;
    map.pairs.emplace_back(src, go.get());
    map.pairs.emplace_back(src->transform(), go->transform());
    for (const auto& c : src->components()) {
        if (dynamic_cast<const Transform*>(c.get()) != nullptr || c->destroying()) continue;
        const TypeInfo* type = c->typeInfo();
        if (type == nullptr || !type->create) continue;
        std::unique_ptr<Component> copy = type->create();
        Component* raw = copy.get();
        SceneLoader::AttachRaw(go.get(), std::move(copy), type);
        SceneLoader::SetEnabledRaw(raw, c->enabled());
        map.pairs.emplace_back(c.get(), raw);
        map.components.emplace_back(raw, c.get());
    }
    for (const auto& ch : src->children()) {
        if (ch->destroying()) continue;
        SceneLoader::AddChildRaw(go.get(), CopyTree(ch.get(), map));
    }
    return go;
}
}  // namespace

SceneObject* Engine::Instantiate(const SceneObject* original, SceneObject* parent) {
    if (original == nullptr) return nullptr;
    CopyMap map;
    std::unique_ptr<SceneObject> copy = CopyTree(original, map);
    const RemapFn remap = [&map](Object* o) { return map.Find(o); };
    for (const auto& [dst, src] : map.components) {
        for (const FieldInfo& f : dst->typeInfo()->fields) f.copy(*dst, *src, remap);
    }
    SceneObject* raw = copy.get();
    if (parent != nullptr) {
        SceneLoader::AddChildRaw(parent, std::move(copy));
    } else {
        raw->transform()->localPosition = original->transform()->position();
        raw->transform()->localRotation = original->transform()->rotation();
        active_->AddRoot(std::move(copy));
    }
    if (parent == nullptr || !parent->dormant_) Activate(raw);
    return raw;
}

// ---------------------------------------------------------------------------- lookups

std::vector<SceneObject*> Engine::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(active_->roots().size() + persistent_->roots().size());
    for (const auto& r : active_->roots()) out.push_back(r.get());
    for (const auto& r : persistent_->roots()) out.push_back(r.get());
    return out;
}

namespace {
SceneObject* FindNamed(SceneObject* go, std::string_view name) {
    if (go->name == name) return go;
    for (const auto& ch : go->children()) {
        if (SceneObject* f = FindNamed(ch.get(), name)) return f;
    }
    return nullptr;
}
}  // namespace

SceneObject* Engine::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (const auto& r : s->roots()) {
            if (r->destroying()) continue;
            if (slash == std::string_view::npos) {
                if (SceneObject* f = FindNamed(r.get(), path)) return f;
            } else if (r->name == path.substr(0, slash)) {
                if (SceneObject* f = r->FindChild(path.substr(slash + 1))) return f;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------- assets

std::map<std::type_index, Engine::AssetKind>& Engine::AssetKinds() {
    static std::map<std::type_index, AssetKind> kinds;
    return kinds;
}

Asset* Engine::GetAsset(std::type_index kind, const std::string& name) {
    const auto key = std::make_pair(kind, name);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();
    std::unique_ptr<Asset> a;
    if (kind == std::type_index(typeid(TextAsset))) {
        const auto path = FindAssetFile("text/" + name + ".txt");
        if (path.empty()) return nullptr;
        auto t = std::make_unique<TextAsset>();
        std::ifstream in(path, std::ios::binary);
        t->text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        a = std::move(t);
    } else {
        auto it = AssetKinds().find(kind);
        if (it == AssetKinds().end()) return nullptr;
        a = it->second.create();
    }
    a->name = name;
    Asset* raw = a.get();
    assets_.emplace(key, std::move(a));
    return raw;
}

// ---------------------------------------------------------------------------- log

void Engine::WriteLog(LogLevel level, std::string_view text) {
    log_.push_back(LogLine{level, std::string(text), now_});
    if (trace_.Listening()) {
        static constexpr std::string_view names[] = {"info", "warning", "error"};
        trace_.Emit(TraceEvent{TraceKind::Log, now_, names[static_cast<int>(level)], text, 0, true, nullptr});
    }
}

void Engine::ReportEmpty(const Component* c, const char* what, const EmptyReferenceError& e) {
    std::string field = "a reference";
    std::string cls = "?";
    std::string obj = "?";
    if (c != nullptr) {
        if (c->typeInfo_ != nullptr) {
            cls = c->typeInfo_->name;
            for (const FieldInfo& f : c->typeInfo_->fields) {
                if (f.address(*c) == e.where()) field = f.name;
            }
        }
        if (c->sceneObject_ != nullptr) obj = c->sceneObject_->Path();
    }
    WriteLog(LogLevel::Error, "empty reference: " + cls + "." + field + " on " + obj + " (in " + what + ")");
}

void Engine::ReportFailure(const Component* c, const char* what, const char* message) {
    std::string cls = "?";
    std::string obj = "?";
    if (c != nullptr) {
        if (c->typeInfo_ != nullptr) cls = c->typeInfo_->name;
        if (c->sceneObject_ != nullptr) obj = c->sceneObject_->Path();
    }
    WriteLog(LogLevel::Error, std::string("Exception in ") + cls + " on \"" + obj + "\" (in " + what + "): " + message);
}

}  // namespace furrow
