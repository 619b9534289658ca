/*
 * Keeps a tree of nodes that own their children and components, and finds things in it by path,
 * type, name or tag. Whether a node is active is worked out by walking up the parent links, so a
 * change of one flag counts for the whole subtree at once. Side effects such as activation, method
 * calls and copying are left to the current engine. The dormant flag holds back trace events and
 * activation of new components while a tree is being built.
 */
#include "engine/core/SceneObject.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace furrow {

// The Transform is attached first, so the destructor, which pops from the back, destroys it after
// the other components. Its type may be null here when Transform is not registered;
// AttachComponent accepts that.
SceneObject::SceneObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    AttachComponent(std::move(t), Registry::Global().Find(std::type_index(typeid(Transform))));
}

SceneObject::~SceneObject() {
    // Children first, then components last-added first, so nothing outlives what it sits on.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// Reads scene_ from the root alone, so a node deep in the tree answers with its root's scene
// whatever its own field holds.
Scene* SceneObject::scene() const {
    const SceneObject* r = this;
    while (r->parent_ != nullptr) r = r->parent_;
    return r->scene_;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* g = this; g != nullptr; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return true;
}

namespace {
void AppendPath(fmt::memory_buffer& out, const SceneObject& go) {
    if (go.parent() != nullptr) {
        AppendPath(out, *go.parent());
        out.push_back('/');
    }
    out.append(go.name);
}
}  // namespace

void SceneObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Must be read before the flag changes: the walk includes this object's own flag, and the
    // engine compares the old state with the new one.
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    Engine* e = Engine::Current();
    // Without an engine the flag still changes, but nobody is told.
    if (e == nullptr) return;
    if (!dormant_) {
        Trace& tr = e->trace();
        if (tr.Listening()) {
            fmt::memory_buffer path;  // inline storage: no heap for a usual path
            AppendPath(path, *this);
            // The event's name is a view into the local buffer, so a listener that keeps it past
            // Emit must copy the text.
            tr.Emit(TraceEvent{on ? TraceKind::Shown : TraceKind::Hidden, e->now(),
                               std::string_view(path.data(), path.size()), {}, 0, true, this});
        }
    }
    e->OnActiveChanged(this, was);
}

std::string SceneObject::Path() const {
    if (parent_ == nullptr) return name;
    return parent_->Path() + "/" + name;
}

// The back pointer and type are set before the component joins the list. hooks_ only gains bits
// here; a component without a type adds none, so callback delivery that goes by hooks() may skip
// it.
void SceneObject::AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
    c->sceneObject_ = this;
    c->typeInfo_ = type;
    if (type != nullptr) hooks_ |= type->hooks;
    components_.push_back(std::move(c));
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    AttachComponent(std::move(c), &type);
    // Activation waits while the object is dormant or hidden by itself or a parent.
    if (!dormant_ && Engine::Current() != nullptr && activeInHierarchy()) Engine::Current()->Activate(this);
    return raw;
}

// Matches the exact registered type by address, so a base class's TypeInfo does not find a derived
// component. The template version uses dynamic_cast and does.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (c->typeInfo_ == &type) return c.get();
    }
    return nullptr;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* t = Registry::Global().Find(typeName);
    return t == nullptr ? nullptr : GetComponent(*t);
}

// Takes one name per step: "a/b" looks for "a" among the children, then "b" among that child's.
// The first live match is final, so with two children named "a" the second is not tried when the
// first has no "b". An empty path gives this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name == part && !ch->destroying_) {
                next = ch.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(cur);
}

namespace {
// Disabled components receive the call too, as long as their object is active in the hierarchy.
// Activity is tested just before each call, so a receiver that hides the object stops the calls to
// the rest.
void Send(const SceneObject* go, std::string_view method, const MethodArg& arg) {
    Engine* e = Engine::Current();
    // Copy the list: a receiver may add or remove components.
    std::vector<Component*> comps;
    for (const auto& c : go->components()) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->activeAndEnabled() || c->sceneObject()->activeInHierarchy()) e->CallMethod(c, method, arg);
    }
}
}  // namespace

void SceneObject::CallUpwards(std::string_view method) const { CallUpwards(method, MethodArg{}); }
void SceneObject::CallUpwards(std::string_view method, const MethodArg& arg) const {
    // The parent is read after the object's own components have run, so a receiver that moves the
    // object to another parent changes the rest of the route.
    for (const SceneObject* g = this; g != nullptr; g = g->parent_) Send(g, method, arg);
}
void SceneObject::CallHere(std::string_view method) const { Send(this, method, MethodArg{}); }
void SceneObject::CallHere(std::string_view method, const MethodArg& arg) const { Send(this, method, arg); }

namespace {
template <class Pred>
void Walk(SceneObject* go, Pred&& pred, bool& stop) {
    // An object being destroyed hides its whole subtree from searches, but an inactive one is
    // still visited; the predicates test activity themselves. Once stop is set, remaining calls
    // return at once.
    if (stop || go->destroying()) return;
    pred(go, stop);
    for (const auto& ch : go->children()) Walk(ch.get(), pred, stop);
}
}  // namespace

std::vector<SceneObject*> LoadedRoots() {
    Engine* e = Engine::Current();
    return e == nullptr ? std::vector<SceneObject*>{} : e->Roots();
}

namespace {
// The roots of the loaded scenes in LoadedRoots' order, without building a list; fn must not
// add or remove roots.
template <class Fn>
void ForEachLoadedRoot(Fn&& fn) {
    Engine* e = Engine::Current();
    if (e == nullptr) return;
    for (const Scene* s : {e->activeScene(), e->persistentScene()}) {
        for (const auto& r : s->roots()) fn(r.get());
    }
}
}  // namespace

// Depth first, a parent before its children. The active scene's roots come first, so its match
// wins over one of the same name in the persistent scene.
SceneObject* SceneObject::Find(std::string_view n) {
    SceneObject* found = nullptr;
    bool stop = false;
    ForEachLoadedRoot([&](SceneObject* r) {
        Walk(
            r,
            [&](SceneObject* g, bool& s) {
                if (g->name == n && g->activeInHierarchy()) {
                    found = g;
                    s = true;
                }
            },
            stop);
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view t) {
    SceneObject* found = nullptr;
    bool stop = false;
    ForEachLoadedRoot([&](SceneObject* r) {
        Walk(
            r,
            [&](SceneObject* g, bool& s) {
                if (g->tag == t && g->activeInHierarchy()) {
                    found = g;
                    s = true;
                }
            },
            stop);
    });
    return found;
}

// The predicate leaves stop unset, so the walk covers all the loaded roots and gathers matches in
// the order FindWithTag would meet them.
std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view t) {
    std::vector<SceneObject*> out;
    bool stop = false;
    ForEachLoadedRoot([&](SceneObject* r) {
        Walk(
            r,
            [&](SceneObject* g, bool&) {
                if (g->tag == t && g->activeInHierarchy()) out.push_back(g);
            },
            stop);
    });
    return out;
}

SceneObject* SceneObject::Instantiate(const SceneObject* original) {
    return Engine::Current()->Instantiate(original, nullptr);
}

SceneObject* SceneObject::Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation) {
    // The position and rotation are applied once the engine has returned the finished copy; a null
    // result is passed on untouched.
    SceneObject* copy = Engine::Current()->Instantiate(original, nullptr);
    if (copy != nullptr) {
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    return copy;
}

SceneObject* SceneObject::Instantiate(const SceneObject* original, Transform* parent) {
    return Engine::Current()->Instantiate(original, parent == nullptr ? nullptr : parent->sceneObject());
}

const TypeInfo& RegisteredType(std::type_index t) {
    const TypeInfo* info = Registry::Global().Find(t);
    if (info == nullptr) throw std::logic_error(std::string("type not registered: ") + TypeLabelOf(t));
    return *info;
}

// An unregistered class gives the last part of its demangled name, so "furrow::Text" becomes
// "Text". If demangling fails the raw name is used; free accepts the null pointer left in that
// case.
std::string TypeLabelOf(std::type_index t) {
    if (const TypeInfo* info = Registry::Global().Find(t)) return info->name;
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d != nullptr) ? d : t.name();
    std::free(d);
    const auto pos = out.rfind("::");
    return pos == std::string::npos ? out : out.substr(pos + 2);
}

}  // namespace furrow
