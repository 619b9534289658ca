/*
 * Implements the object tree: each GameObject owns its children and components, and knows its
 * parent by plain pointer. Activity and scene are worked out by walking up the parents, while the
 * searches walk down from the engine's loaded roots. Changes that others must hear of, such as
 * SetActive, AddComponent and Instantiate, are passed to Engine::Current(). Objects and components
 * marked as being destroyed are skipped by the lookups, though they may still be in the lists.
 */
#include "engine/core/GameObject.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace furrow {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    // components_ owns the Transform; this is a plain shortcut to it. Being attached here makes it
    // the first component, and so the last one the destructor removes.
    transform_ = t.get();
    AttachComponent(std::move(t), Registry::Global().Find(std::type_index(typeid(Transform))));
}

GameObject::~GameObject() {
    // Children first, then components last-added first, so nothing outlives what it sits on.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

// Only the root's scene_ is read, so moving a whole tree needs just that one pointer changed.
Scene* GameObject::scene() const {
    const GameObject* r = this;
    while (r->parent_ != nullptr) r = r->parent_;
    return r->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g != nullptr; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    // Must be read before the flag changes. Switching on a child of an inactive parent gives false
    // before and after, and passing the old state on lets the engine tell that from a real change.
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    Engine* e = Engine::Current();
    // Without an engine the flag is still set, but nobody is told.
    if (e == nullptr) return;
    // A dormant object emits no trace event, yet OnActiveChanged below is still called for it.
    if (!dormant_) {
        Trace& tr = e->trace();
        if (tr.Listening()) {
            const std::string path = Path();
            tr.Emit(TraceEvent{on ? TraceKind::Shown : TraceKind::Hidden, e->time(), path, {}, 0, true, this});
        }
    }
    e->OnActiveChanged(this, was);
}

// The root's name comes first without a leading slash, as in "A/B/C".
std::string GameObject::Path() const {
    if (parent_ == nullptr) return name;
    return parent_->Path() + "/" + name;
}

// Takes ownership and sets the back pointers before the component joins the list; it does not
// activate anything.
void GameObject::AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
    c->gameObject_ = this;
    c->typeInfo_ = type;
    components_.push_back(std::move(c));
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    // A type without a create function cannot be added, and the caller gets null.
    if (!type.create) return nullptr;
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    AttachComponent(std::move(c), &type);
    // On a dormant or inactive object the component is only attached.
    if (!dormant_ && Engine::Current() != nullptr && activeInHierarchy()) Engine::Current()->Activate(this);
    return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        // Type records are compared by address, so only the exact type matches, not a derived one.
        // Of several, the first added is returned.
        if (c->typeInfo_ == &type) return c.get();
    }
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* t = Registry::Global().Find(typeName);
    return t == nullptr ? nullptr : GetComponent(*t);
}

// Follows child names below this object, inactive ones included; an empty path gives the object
// itself. "A/B" takes the first child A, then its child B. If that A has no B the result is null,
// even if a second child named A has one.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (ch->name == part && !ch->destroying_) {
                next = ch.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        cur = next;
        // Without a slash the part was the last one, and the empty rest ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

namespace {
void Send(const GameObject* go, std::string_view method, const MethodArg& arg) {
    Engine* e = Engine::Current();
    // Copy the list: a receiver may add or remove components.
    std::vector<Component*> comps;
    for (const auto& c : go->components()) comps.push_back(c.get());
    for (Component* c : comps) {
        // Being active in the hierarchy is enough, so a disabled component on an active object
        // still gets the message.
        if (c->isActiveAndEnabled() || c->gameObject()->activeInHierarchy()) e->CallMethod(c, method, arg);
    }
}
}  // namespace

void GameObject::SendMessageUpwards(std::string_view method) const { SendMessageUpwards(method, MethodArg{}); }
void GameObject::SendMessageUpwards(std::string_view method, const MethodArg& arg) const {
    // This object receives it first, then each ancestor up to the root.
    for (const GameObject* g = this; g != nullptr; g = g->parent_) Send(g, method, arg);
}
void GameObject::SendMessage(std::string_view method) const { Send(this, method, MethodArg{}); }
void GameObject::SendMessage(std::string_view method, const MethodArg& arg) const { Send(this, method, arg); }

namespace {
// Visits a parent before its children. An object being destroyed hides its whole subtree, and once
// stop is set the remaining calls return at once.
template <class Pred>
void Walk(GameObject* go, Pred&& pred, bool& stop) {
    if (stop || go->destroying()) return;
    pred(go, stop);
    for (const auto& ch : go->children()) Walk(ch.get(), pred, stop);
}
}  // namespace

std::vector<GameObject*> LoadedRoots() {
    Engine* e = Engine::Current();
    return e == nullptr ? std::vector<GameObject*>{} : e->Roots();
}

// Compares the bare name, not a path, and ignores inactive objects. The first match in root order,
// parents before children, wins.
GameObject* GameObject::Find(std::string_view n) {
    GameObject* found = nullptr;
    bool stop = false;
    for (GameObject* r : LoadedRoots()) {
        Walk(
            r,
            [&](GameObject* g, bool& s) {
                if (g->name == n && g->activeInHierarchy()) {
                    found = g;
                    s = true;
                }
            },
            stop);
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    bool stop = false;
    for (GameObject* r : LoadedRoots()) {
        Walk(
            r,
            [&](GameObject* g, bool& s) {
                if (g->tag == t && g->activeInHierarchy()) {
                    found = g;
                    s = true;
                }
            },
            stop);
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    // Stays false so that the walk collects each match.
    bool stop = false;
    for (GameObject* r : LoadedRoots()) {
        Walk(
            r,
            [&](GameObject* g, bool&) {
                if (g->tag == t && g->activeInHierarchy()) out.push_back(g);
            },
            stop);
    }
    return out;
}

GameObject* GameObject::Instantiate(const GameObject* original) {
    return Engine::Current()->Instantiate(original, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation) {
    GameObject* copy = Engine::Current()->Instantiate(original, nullptr);
    if (copy != nullptr) {
        // Set after Instantiate returns, so code that runs during it does not see this position
        // and rotation yet.
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    return Engine::Current()->Instantiate(original, parent == nullptr ? nullptr : parent->gameObject());
}

const TypeInfo& RegisteredType(std::type_index t) {
    const TypeInfo* info = Registry::Global().Find(t);
    // An unregistered type is a programming error, hence an exception rather than null.
    if (info == nullptr) throw std::logic_error(std::string("type not registered: ") + TypeLabelOf(t));
    return *info;
}

std::string TypeLabelOf(std::type_index t) {
    if (const TypeInfo* info = Registry::Global().Find(t)) return info->name;
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer is freed; if demangling fails, the raw name is used and
    // free gets a harmless null.
    std::string out = (status == 0 && d != nullptr) ? d : t.name();
    std::free(d);
    const auto pos = out.rfind("::");
    // Keeps what follows the last "::", so "furrow::Vector2" becomes "Vector2".
    return pos == std::string::npos ? out : out.substr(pos + 2);
}

}  // namespace furrow
