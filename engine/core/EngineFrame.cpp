/*
 * Drives the engine one frame at a time and decides which components get their hooks called.
 * Enabling an object or component delivers OnCreate and OnEnable at once and queues it in starts_;
 * RunStarts later delivers OnStart and enters it in the frame, step and late-frame lists that
 * RunFrame walks. Disabling takes it out of those lists again. Callbacks may enable, disable or
 * destroy things during a walk, so removal only empties an entry, and the lists are compacted near
 * the end of the frame, after the queued destroys.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>

#include "engine/core/Registry.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/store/Store.hpp"

namespace furrow {
namespace {
// Absorbs rounding in sums of frame times, so a time that falls a hair short still counts as
// reached.
constexpr double kEps = 1e-9;

// Indexes into a component's listSlot_, which remembers its position in each of the four lists.
enum List : std::size_t { kFrames, kSteps, kLateFrames, kStarts };

void AddTo(std::vector<Component*>& v, Component* c, std::uint32_t& slot) {
    slot = static_cast<std::uint32_t>(v.size());
    v.push_back(c);
}

void RemoveFrom(std::vector<Component*>& v, Component* c, std::uint32_t slot, bool& dirty) {
    // The slot can be stale, so the entry must still hold this component before it is emptied.
    // Erasing here would shift later entries under a running loop: taking B from [A, B, C] leaves
    // [A, null, C], and C keeps slot 2 until CompactLists moves it to 1.
    if (slot < v.size() && v[slot] == c) {
        v[slot] = nullptr;
        dirty = true;
    }
}

}  // namespace

// The frame loop and the scheduling of hooks; activation of objects and components.


void Engine::RunFrame() {
    Engine* saved = current_;
    current_ = this;
    if (earlyLog_ != 0) ReplayEarlyLog();
    ++frame_;
    // The cap applies before scaling: a frame time of 0.5 with a cap of 0.1 and a scale of 0.5
    // moves the unscaled clock by 0.1 and the game clock by 0.05.
    unscaledFrameDelta_ = std::min(config_.frameTime, config_.maxFrameDelta);
    frameDelta_ = unscaledFrameDelta_ * static_cast<double>(timeScale_);
    unscaledNow_ += unscaledFrameDelta_;
    now_ += frameDelta_;

    mainThread_.Drain([this](std::function<void()>& fn) { Guard(nullptr, "a main-thread task", fn); });
    input_.Sample();
    if (!starts_.empty()) RunStarts();

    fixedAccumulator_ += frameDelta_;
    // Fixed steps catch up with the game clock and the remainder carries over: with a step of 0.02
    // and a frame of 0.05, two steps run and 0.01 stays. A frame may run no step at all, as at
    // time scale zero.
    while (fixedAccumulator_ + kEps >= config_.stepDelta) {
        fixedAccumulator_ -= config_.stepDelta;
        inStep_ = true;
        // The size is taken before the loop, so a component scheduled by a hook waits for the next
        // pass. The index and the fresh null check cope with the list growing or losing entries
        // meanwhile.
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

    // Second pass, for components enabled during the steps: they get OnStart before this frame's
    // OnFrame.
    if (!starts_.empty()) RunStarts();
    {
        const std::size_t n = frames_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = frames_[i];
            if (c != nullptr) Guard(c, "OnFrame", [c] { c->OnFrame(); });
        }
    }
    calls_.RunDue(*this, now_, frame_);
    routines_.RunDue(*this, now_, unscaledNow_, frame_);
    {
        const std::size_t n = lateFrames_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = lateFrames_[i];
            if (c != nullptr) Guard(c, "OnLateFrame", [c] { c->OnLateFrame(); });
        }
    }
    // Destroys come before compaction, so the entries they empty are dropped in the same frame.
    // Pending loads follow once the hook loops are over.
    ApplyDestroys();
    CompactLists();
    AdvanceAsyncLoad();
    ApplyPendingLoad();
    // The frame's writes are one transaction: a game action is kept whole or not at all.
    if (store_->HasPending()) store_->Commit();
    // A nested call gives the outer engine back; an outermost first call leaves this engine
    // current.
    current_ = saved == nullptr ? this : saved;
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) RunFrame();
}

void Engine::RunFor(double seconds) {
    // Whichever clock gets there first ends the wait. One second at scale 2 takes half a second of
    // unscaled time; at scale 0 it ends after one unscaled second.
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
    // The size is read on each turn, so components queued by an OnStart are started in this same
    // pass.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        if (c == nullptr) continue;
        // Cleared first, so that a component skipped here because it is disabled can be queued
        // again when it is next enabled.
        c->startQueued_ = false;
        if (!c->onEnableCalled_ || c->started_ || c->destroying_) continue;
        // An object destroyed before its first frame (a second copy of a singleton) never starts.
        bool doomed = false;
        // Destroy marks just the object it was given, so a doomed parent shows only by walking up
        // the chain.
        for (const SceneObject* g = c->sceneObject_; g != nullptr && !doomed; g = g->parent_) doomed = g->destroying_;
        if (doomed) continue;
        // Set before the call, so OnStart is not repeated if the component is disabled and enabled
        // again inside it.
        c->started_ = true;
        const Ref<Component> alive(c);  // OnStart may destroy its own object at once
        Guard(c, "OnStart", [c] { c->OnStart(); });
        if (alive.get() != nullptr && c->onEnableCalled_ && !c->destroying_) ScheduleHooks(c);
    }
    starts_.clear();
}

void Engine::ScheduleHooks(Component* c) {
    // The scheduled_ flag keeps a component from entering a list twice, for instance when OnStart
    // has re-enabled it and RunStarts then schedules it as well.
    if (c->scheduled_ || c->typeInfo_ == nullptr) return;
    c->scheduled_ = true;
    const unsigned h = c->typeInfo_->hooks;
    if ((h & kHookFrame) != 0) AddTo(frames_, c, c->listSlot_[kFrames]);
    if ((h & kHookStep) != 0) AddTo(steps_, c, c->listSlot_[kSteps]);
    if ((h & kHookLateFrame) != 0) AddTo(lateFrames_, c, c->listSlot_[kLateFrames]);
}

void Engine::UnscheduleHooks(Component* c) {
    if (c->startQueued_) {
        RemoveFrom(starts_, c, c->listSlot_[kStarts], listsDirty_);
        c->startQueued_ = false;
    }
    // scheduled_ is set only when typeInfo_ is not null, so the type can be read below without
    // another check.
    if (!c->scheduled_) return;
    c->scheduled_ = false;
    const unsigned h = c->typeInfo_->hooks;
    if ((h & kHookFrame) != 0) RemoveFrom(frames_, c, c->listSlot_[kFrames], listsDirty_);
    if ((h & kHookStep) != 0) RemoveFrom(steps_, c, c->listSlot_[kSteps], listsDirty_);
    if ((h & kHookLateFrame) != 0) RemoveFrom(lateFrames_, c, c->listSlot_[kLateFrames], listsDirty_);
}

void Engine::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    // Drops the emptied entries, keeping order and each component's slot.
    const auto compact = [](std::vector<Component*>& v, std::size_t list) {
        // Compacts in place: kept never passes the read position. starts_ is left out because
        // RunStarts empties it whole.
        std::size_t kept = 0;
        for (Component* c : v) {
            if (c == nullptr) continue;
            c->listSlot_[list] = static_cast<std::uint32_t>(kept);
            v[kept++] = c;
        }
        v.resize(kept);
    };
    compact(frames_, kFrames);
    compact(steps_, kSteps);
    compact(lateFrames_, kLateFrames);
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
        // OnCreate may have disabled the component or already led to its OnEnable, so both are
        // checked again.
        if (!c->enabled_ || c->onEnableCalled_) return;
        // onEnableCalled_ pairs OnEnable with OnDisable. It changes before either callback, so a
        // nested change sees the new state and does not deliver the same callback twice.
        c->onEnableCalled_ = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
        if (!c->onEnableCalled_) return;
        // OnStart runs once in a component's life; a later enable goes straight back to the hook
        // lists.
        if (c->started_) {
            ScheduleHooks(c);
        } else if (!c->startQueued_) {
            c->startQueued_ = true;
            AddTo(starts_, c, c->listSlot_[kStarts]);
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
        // OnCreate is delivered even to a disabled component, as long as its object is active;
        // OnEnable waits until it is enabled.
        if (!c->awoken_) {
            c->awoken_ = true;
            Guard(c, "OnCreate", [c] { c->OnCreate(); });
            // A callback may have switched the object off, so the rest of the tree must not be
            // activated.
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
                    AddTo(starts_, c, c->listSlot_[kStarts]);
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
        // Components that never got OnEnable, or already had OnDisable, are passed over.
        if (!c->onEnableCalled_) continue;
        c->onEnableCalled_ = false;
        UnscheduleHooks(c);
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // Routines end when their object goes inactive; disabling a single component in
    // OnEnabledChanged does not stop them.
    StopRoutinesOf(go);
    for (std::size_t i = 0; i < go->children_.size(); ++i) {
        SceneObject* ch = go->children_[i].get();
        // A child switched off by itself was inactive already, and so was everything below it.
        if (ch->activeSelf_) DeactivateTree(ch);
    }
}

void Engine::OnActiveChanged(SceneObject* go, bool wasActiveInHierarchy) {
    if (go->dormant_) return;
    const bool now = go->activeInHierarchy();
    // Switching an object on under an inactive parent changes nothing in effect, so no callbacks
    // run.
    if (now == wasActiveInHierarchy) return;
    if (now) {
        ActivateTree(go);
    } else {
        DeactivateTree(go);
    }
    for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(go, now);
}

void Engine::Activate(SceneObject* root) {
    // Dormancy must end first, because OnActiveChanged and OnEnabledChanged ignore dormant
    // objects, including changes made by the callbacks below.
    SceneLoader::SetDormant(root, false);
    if (root->activeInHierarchy()) {
        ActivateTree(root);
        for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(root, true);
    }
}

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    auto go = std::make_unique<SceneObject>(std::move(name));
    // Taken before the move, since the parent or the active scene owns the object afterwards.
    SceneObject* raw = go.get();
    if (parent != nullptr) {
        SceneLoader::AddChildRaw(parent, std::move(go));
    } else {
        active_->AddRoot(std::move(go));
    }
    return raw;
}

}  // namespace furrow
