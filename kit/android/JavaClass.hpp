#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "kit/android/JavaObject.hpp"
#include "kit/android/JavaRef.hpp"
#include "kit/android/JavaValue.hpp"

namespace furrow {

// A handle to a Java class on the bridge: its static fields and methods. Counted and released as
// JavaObject is; null when the class is not found or the lookup fails.
class JavaClass {
public:
    JavaClass() = default;
    explicit JavaClass(std::string_view className);

    bool IsNull() const { return !ref_.target(); }
    explicit operator bool() const { return !IsNull(); }
    std::string name() const;

    JavaObject GetStaticObject(std::string_view field);
    std::optional<int> GetStaticInt(std::string_view field);
    std::optional<std::string> GetStaticString(std::string_view field);

    bool CallStatic(std::string_view method, std::initializer_list<JavaValue> args = {});
    JavaObject CallStaticObject(std::string_view method, std::initializer_list<JavaValue> args = {});
    std::optional<std::string> CallStaticString(std::string_view method,
                                                std::initializer_list<JavaValue> args = {});
    std::optional<int> CallStaticInt(std::string_view method, std::initializer_list<JavaValue> args = {});
    std::optional<bool> CallStaticBool(std::string_view method, std::initializer_list<JavaValue> args = {});

    void Release() { ref_.Release(); }
    const std::shared_ptr<const JavaInstance>& instance() const { return ref_.target(); }

private:
    bool GetStatic(std::string_view field, JavaValue& out) const;
    bool Dispatch(std::string_view method, std::initializer_list<JavaValue> args, JavaValue& out) const;

    JavaRef ref_;
};

}  // namespace furrow
