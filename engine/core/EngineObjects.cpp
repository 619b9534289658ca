/*
 * Ends, moves, copies and finds scene objects, and starts the named calls and routines that
 * components own. Destroy only marks and queues its target; ApplyDestroys, run late in the frame,
 * hands the queue to DestroyImmediate, which runs the callbacks and then releases the memory.
 * Instantiate builds a dormant copy of a tree, fills in its fields with references redirected into
 * the copy, and only then attaches and activates it. Calls and routines are kept in calls_ and
 * routines_, and are dropped when their component or object is destroyed.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>

#include "engine/core/Asset.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/SceneLoader.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {
namespace {
// Slack for comparing a due time with the game clock, which is a sum of rounded frame times.
constexpr double kEps = 1e-9;
}  // namespace

// Destroying, keeping across scenes, instantiating and finding objects; named calls and routines.


void Engine::Destroy(Object* obj, float delay) {
    if (obj == nullptr) return;
    // A delayed target is not marked yet and lives on normally until it is due. The delay counts
    // on the game clock, so it stretches with the time scale: 2 seconds at scale 0.5 take 4
    // unscaled seconds.
    if (delay > 0) {
        delayedDestroys_.push_back(DelayedDestroy{Ref<Object>(obj), now_ + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<SceneObject*>(obj)) {
        // The mark turns a repeated request into a no-op and lets other code see that the object
        // is on its way out before it is freed.
        if (go->destroying_) return;
        go->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // A Transform cannot be removed alone; it goes with its object.
        if (c->destroying_ || dynamic_cast<Transform*>(c) != nullptr) return;
        c->destroying_ = true;
    }
    destroyQueue_.emplace_back(obj);
}

void Engine::ApplyDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_) {
            if (d.due <= now_ + kEps) {
                // With no delay the target joins destroyQueue_, not delayedDestroys_, so this
                // loop's container does not change and the target is destroyed in the pass below.
                if (Object* o = d.target.get()) Destroy(o, 0);
                d.target.reset();
            }
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target.wasSet(); });
    }
    // Callbacks may queue further objects. The index loop reaches them too, so a chain of destroys
    // finishes in one call.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // The target may have gone already, for example as part of a parent destroyed earlier in
        // the queue.
        if (Object* o = destroyQueue_[i].get()) DestroyImmediate(o);
    }
    destroyQueue_.clear();
}

void Engine::StopRoutinesOf(SceneObject* go) { routines_.StopObject(go); }

void Engine::DestroyTree(SceneObject* go) {
    // Everything is disabled first, parents before children, then everything is destroyed.
    DisableTree(go);
    DestroyCallbacks(go);
}

void Engine::DisableTree(SceneObject* go) {
    // Marks the whole tree, where Destroy marked only its top. From here on OnEnabledChanged
    // ignores these components, so an OnDisable callback cannot enable them again.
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
        // OnDestroy is paired with OnCreate: a component whose object was never active gets
        // neither.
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
        // Read before DestroyTree, and the systems are told while the tree is still complete. A
        // dormant tree was never announced as active, so it is not announced as inactive.
        const bool wasActive = go->activeInHierarchy() && !go->dormant_;
        if (wasActive) {
            for (EngineSystem* s : systems_) s->OnHierarchyActiveChanged(go, false);
        }
        DestroyTree(go);
        std::unique_ptr<SceneObject> owned;
        // The owner is looked up only after the callbacks, which may have changed the child list.
        // Moving the pointer out before the erase keeps the tree alive until this function
        // returns.
        if (SceneObject* p = go->parent_) {
            auto& v = p->children_;
            auto it = std::find_if(v.begin(), v.end(), [go](const auto& q) { return q.get() == go; });
            if (it != v.end()) {
                owned = std::move(*it);
                v.erase(it);
            }
        } else {
            // A root may belong to the active scene, the persistent one or a template; the first
            // that gives it up ends the search.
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
        // Does nothing if the block above already took the component out, since the flags are
        // cleared by then.
        UnscheduleHooks(c);
        if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        CancelCalls(c, {});
        routines_.StopAll(c);
        for (EngineSystem* s : systems_) s->OnComponentDestroyed(c);
        // Erasing the entry frees the component, so it comes after every use of c. The position is
        // searched for here because OnDisable and OnDestroy may have added or removed components.
        auto& v = go->components_;
        auto it = std::find_if(v.begin(), v.end(), [c](const auto& q) { return q.get() == c; });
        if (it != v.end()) v.erase(it);
        return;
    }
    if (auto* a = dynamic_cast<Asset*>(obj)) {
        for (auto it = assets_.begin(); it != assets_.end(); ++it) {
            if (it->second.get() == a) {
                assets_.erase(it);
                // The erase invalidates the iterator, so the loop has to end here.
                break;
            }
        }
    }
}

void Engine::KeepAcrossScenes(SceneObject* go) {
    if (go == nullptr) return;
    while (go->parent_ != nullptr) go = go->parent_;
    if (go->scene_ == persistent_.get()) return;
    // Roots outside the active scene, such as those of templates, are left where they are.
    if (go->scene_ != active_.get()) return;
    if (auto owned = active_->TakeRoot(go)) persistent_->AddRoot(std::move(owned));
}

// ---------------------------------------------------------------------------- instantiate

namespace {
// Links each original to its copy. pairs serves to redirect references; components lists the
// copies whose fields still have to be filled.
struct CopyMap {
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::vector<std::pair<Component*, const Component*>> components;
    Object* Find(Object* o) const {
        for (const auto& [from, to] : pairs) {
            if (from == o) return to;
        }
        // Anything outside the copied tree maps to itself: a reference to a copied child becomes
        // the child's copy, while one to an outside object stays shared. Null stays null.
        return o;
    }
};

std::unique_ptr<SceneObject> CopyTree(const SceneObject* src, CopyMap& map) {
    auto go = std::make_unique<SceneObject>(src->name);
    // Dormant while it is being built, so that activity and enable changes run no callbacks on
    // half-filled components.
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
        // The new object already has its own Transform, whose values were copied above. Components
        // being destroyed are not carried over.
        if (dynamic_cast<const Transform*>(c.get()) != nullptr || c->destroying()) continue;
        const TypeInfo* type = c->typeInfo();
        // Without a factory the component cannot be made, so the copy goes without it.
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
    // Fields need a second pass: a component may refer to an object further down the tree, whose
    // copy exists only once CopyTree has finished.
    for (const auto& [dst, src] : map.components) {
        for (const FieldInfo& f : dst->typeInfo()->fields) f.copy(*dst, *src, remap);
    }
    SceneObject* raw = copy.get();
    if (parent != nullptr) {
        SceneLoader::AddChildRaw(parent, std::move(copy));
    } else {
        // A root's local pose is its world pose, so the original's world pose is used to put the
        // copy in the same place. An original at local x 2 under a plain parent at x 10 gives a
        // root at 12. With a parent, the local values are kept instead.
        raw->transform()->localPosition = original->transform()->position();
        raw->transform()->localRotation = original->transform()->rotation();
        active_->AddRoot(std::move(copy));
    }
    // Under a dormant parent the copy stays dormant and gets no callbacks here.
    if (parent == nullptr || !parent->dormant_) Activate(raw);
    return raw;
}

// ---------------------------------------------------------------------------- lookups

std::vector<SceneObject*> Engine::Roots() const {
    std::vector<SceneObject*> out;
    // The list is a snapshot with the active scene's roots first; roots marked for destruction are
    // included.
    out.reserve(active_->roots().size() + persistent_->roots().size());
    for (const auto& r : active_->roots()) out.push_back(r.get());
    for (const auto& r : persistent_->roots()) out.push_back(r.get());
    return out;
}

namespace {
SceneObject* FindNamed(SceneObject* go, std::string_view name) {
    // Depth first, an object before its children, so the first match in tree order wins.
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
            // A bare name matches at any depth. With a slash the first part must name a root:
            // "A/B/C" looks for a root A and asks it for "B/C". If that fails, later roots of the
            // same name are still tried.
            if (slash == std::string_view::npos) {
                if (SceneObject* f = FindNamed(r.get(), path)) return f;
            } else if (r->name == path.substr(0, slash)) {
                if (SceneObject* f = r->FindChild(path.substr(slash + 1))) return f;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------- named calls and routines

void Engine::ScheduleCall(Component* c, std::string_view method, double delay, double rate, bool repeating) {
    const MethodInfo* m = c->typeInfo_ == nullptr ? nullptr : c->typeInfo_->FindMethod(method);
    // A named call has no argument to pass on, so methods that take one are refused and logged.
    if (m == nullptr || m->arg != ArgKind::None) {
        WriteLog(LogLevel::Error, "named call: " + (c->typeInfo_ ? c->typeInfo_->name : std::string("?")) + "." +
                                      std::string(method) + " is not a registered method without arguments");
        return;
    }
    // A negative delay counts as zero. At game time 5 a delay of 2 makes the call due at 7.
    calls_.Add(c, m, now_ + std::max(0.0, delay), rate, repeating);
}

void Engine::CancelCalls(const Component* c, std::string_view method) { calls_.Cancel(c, method); }

bool Engine::HasPendingCall(const Component* c, std::string_view method) const { return calls_.Has(c, method); }

bool Engine::CallMethod(Component* c, std::string_view method, const MethodArg& arg) {
    if (c == nullptr || c->typeInfo_ == nullptr) return false;
    const MethodInfo* m = c->typeInfo_->FindMethod(method);
    if (m == nullptr) return false;
    // A method without a parameter accepts any argument and ignores its kind; otherwise the kinds
    // must match exactly.
    if (m->arg != ArgKind::None && m->arg != arg.kind) return false;
    Guard(c, m->name.c_str(), [c, m, &arg] { m->call(*c, arg); });
    return true;
}

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    // After release the handle belongs to this function, which must either pass it to routines_ or
    // destroy it.
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // Only the object's activity counts here: a disabled component on an active object may still
    // start a routine. A return of 0 means none was started.
    if (owner == nullptr || owner->sceneObject_ == nullptr || !owner->sceneObject_->activeInHierarchy() ||
        owner->destroying_) {
        WriteLog(LogLevel::Error, "routine not started: the object \"" +
                                      (owner && owner->sceneObject_ ? owner->sceneObject_->name : std::string("?")) +
                                      "\" is inactive");
        h.destroy();
        return 0;
    }
    return routines_.Start(*this, owner, h, frame_);
}

void Engine::StopRoutine(const Component* owner, RoutineId id) { routines_.Stop(owner, id); }
void Engine::StopAllRoutines(const Component* owner) { routines_.StopAll(owner); }
std::size_t Engine::routineCount() const { return routines_.Count(); }

}  // namespace furrow
