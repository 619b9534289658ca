/*
 * Lets code that holds only a Component& load, copy and inspect its fields and call its methods by
 * name. Registry::Type finds or makes the TypeInfo of T, resets its lists and hands back a
 * TypeBuilder, whose Field and Method calls append type-erased lambdas built around member
 * pointers. Readers later look up the TypeInfo by name or C++ type and pass components to those
 * lambdas.
 */
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/MethodArg.hpp"

namespace furrow {

class Component;

// HooksOf ORs these into TypeInfo::hooks, so each value must stay a distinct power of two.
enum HookBits : unsigned {
    kHookFrame = 1u << 0,
    kHookStep = 1u << 1,
    kHookLateFrame = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookCollision = 1u << 4,
    kHookTriggerStay = 1u << 5,
    kHookTriggerExit = 1u << 6,
};

struct FieldInfo {
    std::string name;
    FieldShape shape;
    // Reads the JSON value of a scene file into the field; throws FieldError on a bad value.
    std::function<void(Component&, const nlohmann::json&, LoadContext&)> load;
    // Copies the field from src to dst, remapping references through the copy's map.
    std::function<void(Component& dst, const Component& src, const RemapFn&)> copy;
    // References held by the field (one per element for arrays; null for empty slots).
    std::function<void(const Component&, std::vector<Object*>&)> refs;
    // Address of the member inside the component, to name a field from a dereferenced Ref.
    std::function<const void*(const Component&)> address;
};

struct MethodInfo {
    std::string name;
    // Tells the caller which member of MethodArg to fill, since call reads that one without
    // checking.
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    // type_index has no default constructor, so void holds the place until Registry::Add sets the
    // real type.
    std::type_index cppType{typeid(void)};
    // Empty when T is abstract or has no default constructor; test it before calling.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    unsigned hooks = 0;

    // The result points into fields, so a later Field call or a repeated Type<T> can leave it
    // dangling.
    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
};

template <class T>
class TypeBuilder;

// Per component class: its type name, fields for scene files and callable methods. Filled by one
// explicit registration function per class, called from one list per layer.
class Registry {
public:
    static Registry& Global();

    template <class T>
    TypeBuilder<T> Type(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index t) const;
    // For types that must be registered: throws where Find would return null.
    template <class T>
    const TypeInfo& Get() const {
        const TypeInfo* t = Find(std::type_index(typeid(T)));
        if (t == nullptr) throw std::logic_error(std::string("type not registered: ") + typeid(T).name());
        return *t;
    }
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

private:
    TypeInfo& Add(std::string name, std::type_index t);
    // Looked up by a view of a name: no text is made per lookup (one per component and reference of a file).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<TypeInfo>> types_;
    // The transparent hash alone is not enough: equal_to<> must also accept a string_view against
    // a std::string key for find to work on views.
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Detects at compile time which hooks T overrides: &T::OnFrame names Component::OnFrame unless
// T (or a base between) declares its own.
template <class T>
constexpr unsigned HooksOf() {
    // A hook T does not override keeps its Component member pointer type, so its bit stays 0.
    // Overriding just OnFrame and OnTriggerExit gives 1 | 64 = 65. The hooks must be accessible
    // here and not overloaded in T, or decltype(&T::OnFrame) does not compile.
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) h |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnStep), void (Component::*)()>) h |= kHookStep;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) h |= kHookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>)
        h |= kHookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
        h |= kHookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>)
        h |= kHookTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(Collision&)>)
        h |= kHookCollision;
    return h;
}

// Borrows its TypeInfo, which the registry keeps on the heap, so a builder stays usable while
// other types are added.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is deduced apart from T because the address of an inherited member has the base's type:
    // for x declared in Base, &T::x is an M Base::*.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const char* name, M C::*member) {
        using Tr = FieldTraits<M>;
        FieldInfo f;
        f.name = name;
        f.shape = Tr::Shape();
        // Captures the member pointer and finds the field by casting c to T. The cast is
        // unchecked, so c must really be a T; the same holds for the other lambdas of this class.
        f.load = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
            Tr::Load(static_cast<T&>(c).*member, j, ctx);
        };
        f.copy = [member](Component& dst, const Component& src, const RemapFn& remap) {
            Tr::Copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
        };
        f.refs = [member](const Component& c, std::vector<Object*>& out) {
            Tr::Refs(static_cast<const T&>(c).*member, out);
        };
        f.address = [member](const Component& c) -> const void* { return &(static_cast<const T&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The signature of fn picks the overload and with it the ArgKind; a method whose parameter
    // matches none of them does not compile.
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)()) {
        return Add(name, ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(bool)) {
        return Add(name, ArgKind::Bool, [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.b); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(int)) {
        return Add(name, ArgKind::Int, [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.i); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(float)) {
        return Add(name, ArgKind::Float, [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.f); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(std::string)) {
        return Add(name, ArgKind::String,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }
    // Shares ArgKind::String with the by-value overload, so callers need not tell the two apart.
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(const std::string&)) {
        return Add(name, ArgKind::String,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.s); });
    }
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Method(const char* name, void (C::*fn)(SceneObject*)) {
        return Add(name, ArgKind::Object,
                   [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(a.object.get()); });
    }

private:
    // Common end of the Method overloads. A repeated name is appended, not refused, and FindMethod
    // then returns the earlier entry.
    TypeBuilder& Add(const char* name, ArgKind k, std::function<void(Component&, const MethodArg&)> call) {
        info_.methods.push_back(MethodInfo{name, k, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Registry::Type(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = Add(std::move(name), std::type_index(typeid(T)));
    // Add may have returned the entry of an earlier registration; clearing keeps a second run from
    // listing every field and method twice.
    info.fields.clear();
    info.methods.clear();
    // Decided at compile time, as new T() would not compile for an abstract class. The scene
    // loader checks for the empty create and reports that the type cannot be created.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    info.hooks = HooksOf<T>();
    return TypeBuilder<T>(info);
}

}  // namespace furrow
