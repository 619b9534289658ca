#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/android/JavaRef.hpp"
#include "kit/android/JavaValue.hpp"

namespace furrow {

// A handle to a Java object on the bridge. Each handle (and each copy) is one counted reference,
// given back by Release() or the destructor. A failed call never throws: it gives a null handle,
// an empty optional or false, and AndroidBridge::lastError() says why. Calls on a null handle fail
// too, keeping the error of the call that gave the null handle.
class JavaObject {
public:
    JavaObject() = default;

    bool IsNull() const { return !ref_.target(); }
    explicit operator bool() const { return !IsNull(); }
    // Empty for a null handle.
    std::string className() const;

    bool Call(std::string_view method, std::initializer_list<JavaValue> args = {});
    JavaObject CallObject(std::string_view method, std::initializer_list<JavaValue> args = {});
    std::optional<std::string> CallString(std::string_view method,
                                          std::initializer_list<JavaValue> args = {});
    std::optional<int> CallInt(std::string_view method, std::initializer_list<JavaValue> args = {});
    std::optional<bool> CallBool(std::string_view method, std::initializer_list<JavaValue> args = {});

    // The handle reads null afterwards; releasing twice is harmless.
    void Release() { ref_.Release(); }

    static JavaObject Adopt(std::shared_ptr<const JavaInstance> target);
    const std::shared_ptr<const JavaInstance>& instance() const { return ref_.target(); }

private:
    bool Dispatch(std::string_view method, std::initializer_list<JavaValue> args, JavaValue& out) const;

    JavaRef ref_;
};

}  // namespace furrow
