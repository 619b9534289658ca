/*
 * Gives each supported field type one set of static functions: Shape describes it, Load reads it
 * from JSON, Copy duplicates it and Refs lists the objects it points to. Code that handles fields
 * can thus treat an int, a colour or a list of references alike. Loading reports bad values by
 * throwing FieldError, and the list version adds the element's position as the error passes
 * through. References need outside help: LoadContext turns text into objects while loading, and a
 * RemapFn redirects pointers while copying.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

class SceneObject;
class Component;

// A field's value in a scene file does not fit the field.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Color, GameObjectRef, ComponentRef, AssetRef, Calls };

// For a list, kind and refType describe the element and array is true. refType stays void unless
// the field is a reference.
struct FieldShape {
    FieldKind kind = FieldKind::Int;
    bool array = false;
    std::type_index refType{typeid(void)};
};

// Resolves the references of a scene file while it loads (all objects exist by then).
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // "A/B/C" names an object by its path from a root, "A/B:Type" a component of it,
    // "template:Name" a template's root object. Throws FieldError when nothing matches.
    virtual Object* ResolvePath(const std::string& text) = 0;
    // The result is cast to the class given as kind without a check, so it must be of exactly that
    // class or derived from it.
    virtual Asset* ResolveAsset(std::type_index kind, const std::string& name) = 0;
};

// Maps an object of an original to its counterpart in a copy (identity for outside objects).
using RemapFn = std::function<Object*(Object*)>;

// Left undefined on purpose of the compiler's check: a field type with no specialisation fails to
// compile. The second parameter exists so that one specialisation can cover all enums.
template <class T, class = void>
struct FieldTraits;

namespace detail {
// The value as a message quotes it: at most a short excerpt.
inline std::string Shown(const nlohmann::json& j) {
    std::string text = j.dump();
    // A text of 60 characters is kept whole; one of 61 becomes its first 57 plus three dots, again
    // 60.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}
// Reads a number only if T can hold it, because the plain JSON conversion would convert an
// unsuitable value silently.
template <class T>
T NumberFrom(const nlohmann::json& j, const char* what) {
    if (!j.is_number()) throw FieldError(std::string("expects ") + what + ", got " + Shown(j));
    if constexpr (std::is_integral_v<T>) {
        // The parser keeps non-negative integers as unsigned, so each sign is compared in its own
        // 64-bit type. For an int field, 3000000000 is compared unsigned and found too large,
        // while -5 takes the signed branch and fits.
        const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<T>::max()}
                          : j.is_number_integer()
                              ? j.get<std::int64_t>() >= std::int64_t{std::numeric_limits<T>::min()} &&
                                    j.get<std::int64_t>() <= std::int64_t{std::numeric_limits<T>::max()}
                              : false;
        // Tested before the range so that 2.5 is called a wrong kind of number, not one out of
        // range. 3.0 is refused too, as JSON stores it as a float.
        if (!j.is_number_integer()) throw FieldError(std::string("expects ") + what + ", got " + Shown(j));
        if (!fits) throw FieldError(std::string("expects ") + what + " in range, got " + Shown(j));
    } else {
        const double d = j.get<double>();
        // Written as a negated <= so that a NaN, for which every comparison is false, is refused
        // as well. For a float, 1e39 fails here.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
            throw FieldError(std::string("expects ") + what + " in range, got " + Shown(j));
    }
    return j.get<T>();
}
// The error quotes the single element, not the whole array. Callers check the size first, since
// at() would throw a JSON exception instead of a FieldError.
inline float FloatAt(const nlohmann::json& j, std::size_t i, const char* what) {
    return NumberFrom<float>(j.at(i), what);
}
}  // namespace detail

template <>
struct FieldTraits<bool> {
    static FieldShape Shape() { return {FieldKind::Bool}; }
    static void Load(bool& v, const nlohmann::json& j, LoadContext&) {
        // Numbers are not taken as truth values: 0 and 1 are refused.
        if (!j.is_boolean()) throw FieldError("expects true or false, got " + detail::Shown(j));
        v = j.get<bool>();
    }
    static void Copy(bool& d, const bool& s, const RemapFn&) { d = s; }
    // A plain value points to no object, so there is nothing to add; the other value types do the
    // same.
    static void Refs(const bool&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<int> {
    static FieldShape Shape() { return {FieldKind::Int}; }
    static void Load(int& v, const nlohmann::json& j, LoadContext&) { v = detail::NumberFrom<int>(j, "an integer"); }
    static void Copy(int& d, const int& s, const RemapFn&) { d = s; }
    static void Refs(const int&, std::vector<Object*>&) {}
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldShape Shape() { return {FieldKind::Int}; }
    static void Load(E& v, const nlohmann::json& j, LoadContext&) {
        // Enums are written as their number in the file; a name in quotes is refused by
        // NumberFrom.
        v = static_cast<E>(detail::NumberFrom<int>(j, "an integer"));
    }
    static void Copy(E& d, const E& s, const RemapFn&) { d = s; }
    static void Refs(const E&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<float> {
    static FieldShape Shape() { return {FieldKind::Float}; }
    // Whole numbers are accepted too, so 2 loads as 2.0.
    static void Load(float& v, const nlohmann::json& j, LoadContext&) { v = detail::NumberFrom<float>(j, "a number"); }
    static void Copy(float& d, const float& s, const RemapFn&) { d = s; }
    static void Refs(const float&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<std::string> {
    static FieldShape Shape() { return {FieldKind::String}; }
    static void Load(std::string& v, const nlohmann::json& j, LoadContext&) {
        // Must come before get_ref, which on another JSON type throws the library's own exception,
        // and that is not a FieldError.
        if (!j.is_string()) throw FieldError("expects a text, got " + detail::Shown(j));
        v = j.get_ref<const std::string&>();
    }
    static void Copy(std::string& d, const std::string& s, const RemapFn&) { d = s; }
    static void Refs(const std::string&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<Vector2> {
    static FieldShape Shape() { return {FieldKind::Vector2}; }
    static void Load(Vector2& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_array() || j.size() != 2) throw FieldError("expects [x, y], got " + detail::Shown(j));
        // Both numbers are read before v is assigned, so a bad element leaves the old value. [1,
        // "a"] fails with: expects a number, got "a".
        v = Vector2(detail::FloatAt(j, 0, "a number"), detail::FloatAt(j, 1, "a number"));
    }
    static void Copy(Vector2& d, const Vector2& s, const RemapFn&) { d = s; }
    static void Refs(const Vector2&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<Vector3> {
    static FieldShape Shape() { return {FieldKind::Vector3}; }
    static void Load(Vector3& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_array() || j.size() != 3) throw FieldError("expects [x, y, z], got " + detail::Shown(j));
        v = Vector3(detail::FloatAt(j, 0, "a number"), detail::FloatAt(j, 1, "a number"),
                    detail::FloatAt(j, 2, "a number"));
    }
    static void Copy(Vector3& d, const Vector3& s, const RemapFn&) { d = s; }
    static void Refs(const Vector3&, std::vector<Object*>&) {}
};

template <>
struct FieldTraits<Color> {
    static FieldShape Shape() { return {FieldKind::Color}; }
    static void Load(Color& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            throw FieldError("expects [r, g, b] or [r, g, b, a], got " + detail::Shown(j));
        // Three numbers mean an opaque colour: [1, 0.5, 0] gets alpha 1. The values are not
        // clamped.
        v = Color(detail::FloatAt(j, 0, "a number"), detail::FloatAt(j, 1, "a number"),
                  detail::FloatAt(j, 2, "a number"), j.size() == 4 ? detail::FloatAt(j, 3, "a number") : 1.0f);
    }
    static void Copy(Color& d, const Color& s, const RemapFn&) { d = s; }
    static void Refs(const Color&, std::vector<Object*>&) {}
};

// Finds a component of class T on a game object; defined with SceneObject.
template <class T>
T* ComponentOn(Object* gameObjectOrComponent);

template <class T>
struct FieldTraits<Ref<T>> {
    // The order matters little to the result but the last case takes whatever is neither
    // SceneObject nor an Asset, so such a T is treated as a component.
    static FieldShape Shape() {
        if constexpr (std::is_same_v<T, SceneObject>) return {FieldKind::GameObjectRef, false, typeid(T)};
        else if constexpr (std::is_base_of_v<Asset, T>) return {FieldKind::AssetRef, false, typeid(T)};
        else return {FieldKind::ComponentRef, false, typeid(T)};
    }
    static void Load(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
        // null is a valid value and clears the reference; a missing target, by contrast, is an
        // error for objects and components.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) throw FieldError("expects a reference text or null, got " + detail::Shown(j));
        const std::string& text = j.get_ref<const std::string&>();
        if constexpr (std::is_base_of_v<Asset, T>) {
            // Assets are looked up by class and name, not by a path in the scene.
            v = static_cast<T*>(ctx.ResolveAsset(typeid(T), text));
        } else {
            T* p = ComponentOn<T>(ctx.ResolvePath(text));
            // Reached when the path named something, but nothing of class T was found on it.
            if (p == nullptr) throw FieldError("\"" + text + "\" has no " + TypeLabel());
            v = p;
        }
    }
    static void Copy(Ref<T>& d, const Ref<T>& s, const RemapFn& remap) {
        T* p = s.get();
        // A null reference is not passed to remap. What remap returns is cast unchecked, so a
        // counterpart must have the same class as its original.
        d = p == nullptr ? nullptr : static_cast<T*>(remap(p));
    }
    // Empty references are added as null, so whoever reads the list must expect nulls.
    static void Refs(const Ref<T>& v, std::vector<Object*>& out) { out.push_back(v.get()); }
    static std::string TypeLabel();
};

// Elements are handed on as E&, which std::vector<bool> cannot provide, so a list of bool does not
// compile with these functions.
template <class E>
struct FieldTraits<std::vector<E>> {
    static FieldShape Shape() {
        FieldShape s = FieldTraits<E>::Shape();
        s.array = true;
        return s;
    }
    static void Load(std::vector<E>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expects a list, got " + detail::Shown(j));
        v.clear();
        // Clearing first makes the elements start from their defaults, with nothing left of the
        // old list. If an element fails, those before it remain loaded.
        v.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<E>::Load(v[i], j[i], ctx);
            } catch (const FieldError& e) {
                // Adds the position, so 5 as the second item of a Vector2 list reads: [1] expects
                // [x, y], got 5. Nested lists collect one prefix per level.
                throw FieldError("[" + std::to_string(i) + "] " + e.what());
            }
        }
    }
    static void Copy(std::vector<E>& d, const std::vector<E>& s, const RemapFn& remap) {
        // d and s must be different lists, as this would empty the source too.
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldTraits<E>::Copy(d[i], s[i], remap);
    }
    static void Refs(const std::vector<E>& v, std::vector<Object*>& out) {
        for (const E& e : v) FieldTraits<E>::Refs(e, out);
    }
};

}  // namespace furrow
