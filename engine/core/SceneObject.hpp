#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectPool.hpp"

namespace furrow {

class Scene;
struct TypeInfo;
struct MethodArg;

// A node of the scene: name, tag, own active flag, transform, components and children.
class SceneObject : public Object {
public:
    // In pooled storage too, so an instantiated copy's lists cost no heap once warm.
    using ChildList = std::vector<std::unique_ptr<SceneObject>, PoolAllocator<std::unique_ptr<SceneObject>>>;
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    // Optional stable id from the scene file, kept beside the name.
    std::string stableId;

    Transform* transform() const { return transform_; }
    Scene* scene() const;
    SceneObject* parent() const { return parent_; }
    const ChildList& children() const { return children_; }
    const ComponentList& components() const { return components_; }
    // The hooks its components override, together: callback delivery skips objects without the
    // hook (a component being destroyed may still count).
    unsigned hooks() const { return hooks_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // Destroy was called; the object goes at the end of the frame.
    bool destroying() const { return destroying_; }

    // "A/B/C" path of names from the root.
    std::string Path() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Direct child by name, or a "a/b" path of child names.
    SceneObject* FindChild(std::string_view pathOfNames) const;

    void CallUpwards(std::string_view method) const;
    void CallUpwards(std::string_view method, const MethodArg& arg) const;
    void CallHere(std::string_view method) const;
    void CallHere(std::string_view method, const MethodArg& arg) const;

    // First active object in the loaded scenes with that name / tag; all active with a tag.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    // Deep copy of a template or scene object, placed in the active scene. Registered
    // references that point inside the original point into the copy.
    static SceneObject* Instantiate(const SceneObject* original);
    static SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation);
    static SceneObject* Instantiate(const SceneObject* original, Transform* parent);

    template <class Fn>
    void ForEachComponentInChildren(Fn&& fn, bool includeInactive) const;

private:
    friend class Engine;
    friend class Transform;
    friend class SceneLoader;
    friend class Scene;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    ChildList children_;
    ComponentList components_;
    unsigned hooks_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    // Set while the object is being built by the loader or instantiation: no callbacks yet.
    bool dormant_ = false;

    void AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type);
};

// The first component of class T on an active object in the loaded scenes.
// Active objects first in either case.
template <class T>
T* FindAnyOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindAllOfType(bool includeInactive = false);
// Every root object of the loaded scenes: the active scene's first, then the persistent one's.
std::vector<SceneObject*> LoadedRoots();

}  // namespace furrow

#include <typeindex>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

// The registered type of a C++ class; throws std::logic_error when unregistered.
const TypeInfo& RegisteredType(std::type_index t);

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(RegisteredType(std::type_index(typeid(T)))));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class Fn>
void SceneObject::ForEachComponentInChildren(Fn&& fn, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) fn(c.get());
    for (const auto& ch : children_) ch->ForEachComponentInChildren(fn, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_) {
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachComponentInChildren(
        [&](Component* c) {
            if (c->destroying_) return;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* g = this; g != nullptr; g = g->parent_) {
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllOfType(bool includeInactive) {
    std::vector<T*> active, inactive;
    for (SceneObject* root : LoadedRoots()) {
        root->ForEachComponentInChildren(
            [&](Component* c) {
                auto* t = dynamic_cast<T*>(c);
                if (t == nullptr || c->sceneObject()->destroying()) return;
                if (c->activeAndEnabled() || (c->sceneObject()->activeInHierarchy()))
                    active.push_back(t);
                else
                    inactive.push_back(t);
            },
            includeInactive);
    }
    if (includeInactive) active.insert(active.end(), inactive.begin(), inactive.end());
    return active;
}

template <class T>
T* FindAnyOfType(bool includeInactive) {
    auto all = FindAllOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* ComponentOn(Object* o) {
    if (o == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (auto* g = dynamic_cast<SceneObject*>(o)) return g;
        if (auto* c = dynamic_cast<Component*>(o)) return c->sceneObject();
        return nullptr;
    } else {
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* g = dynamic_cast<SceneObject*>(o)) return g->GetComponent<T>();
        return nullptr;
    }
}

// The registered name of a class, else its demangled C++ name.
std::string TypeLabelOf(std::type_index t);

template <class T>
std::string FieldTraits<Ref<T>>::TypeLabel() {
    return TypeLabelOf(std::type_index(typeid(T)));
}

}  // namespace furrow
