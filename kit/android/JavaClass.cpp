/*
 * Turns class lookups, static field reads and static calls by name into typed results. Each
 * wrapper acquires the runtime, lets it fill a JavaValue and then checks the value's kind, so a
 * call that went through can still fail here on its type. Either failure sets the calling thread's
 * last error.
 */
#include "kit/android/JavaClass.hpp"

#include "kit/android/AndroidRuntime.hpp"
#include "kit/android/JavaInstance.hpp"

namespace furrow {

namespace {
// A mismatch is counted as a failed call. Example: GetStaticString on "LENGTH_SHORT" finds an int,
// so it gives an empty optional and raises the count by one.
bool Expect(const JavaValue& v, JavaValue::Kind k, std::string_view member) {
    if (v.kind == k) return true;
    return AndroidRuntime::Fail("java.lang.NoSuchFieldError: " + std::string(member) + " has another type");
}
}  // namespace

// On failure ref_ stays null, and later calls on this handle repeat the error recorded here.
JavaClass::JavaClass(std::string_view className) {
    auto rt = AndroidRuntime::Acquire();
    if (!rt) {
        AndroidRuntime::Fail("java.lang.IllegalStateException: the bridge has not started");
        return;
    }
    if (auto cls = rt->FindClass(className)) ref_ = JavaRef(std::move(cls));
}

std::string JavaClass::name() const { return IsNull() ? std::string() : ref_.target()->className; }

// A null class is passed on as a null pointer, so the runtime reports it and keeps the first
// error.
bool JavaClass::GetStatic(std::string_view field, JavaValue& out) const {
    auto rt = AndroidRuntime::Acquire();
    if (!rt) return AndroidRuntime::Fail("java.lang.IllegalStateException: the bridge has not started");
    return rt->GetStatic(ref_.target().get(), field, out);
}

// The span only views the caller's argument list, which ends with the call; the runtime copies the
// text or runnable it keeps.
bool JavaClass::Dispatch(std::string_view method, std::initializer_list<JavaValue> args, JavaValue& out) const {
    auto rt = AndroidRuntime::Acquire();
    if (!rt) return AndroidRuntime::Fail("java.lang.IllegalStateException: the bridge has not started");
    return rt->Dispatch(ref_.target().get(), method, std::span<const JavaValue>(args.begin(), args.size()),
                      out);
}

JavaObject JavaClass::GetStaticObject(std::string_view field) {
    JavaValue v;
    // A null value is a valid answer, not an error: the handle is null but the last error is
    // empty, which tells it from a failed read.
    if (!GetStatic(field, v) || v.kind == JavaValue::Kind::Null) return {};
    if (!Expect(v, JavaValue::Kind::Object, field)) return {};
    return JavaObject::Adopt(v.object);
}

// The optional separates failure from a real zero, as "LENGTH_SHORT" is 0.
std::optional<int> JavaClass::GetStaticInt(std::string_view field) {
    JavaValue v;
    if (!GetStatic(field, v) || !Expect(v, JavaValue::Kind::Int, field)) return std::nullopt;
    return v.i;
}

std::optional<std::string> JavaClass::GetStaticString(std::string_view field) {
    JavaValue v;
    if (!GetStatic(field, v) || !Expect(v, JavaValue::Kind::String, field)) return std::nullopt;
    return v.s;
}

bool JavaClass::CallStatic(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    // The kind is checked only after a successful call, so the check cannot replace the runtime's
    // own error.
    return Dispatch(method, args, v) && Expect(v, JavaValue::Kind::Void, method);
}

JavaObject JavaClass::CallStaticObject(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || v.kind == JavaValue::Kind::Null) return {};
    if (!Expect(v, JavaValue::Kind::Object, method)) return {};
    return JavaObject::Adopt(v.object);
}

std::optional<std::string> JavaClass::CallStaticString(std::string_view method,
                                                       std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::String, method)) return std::nullopt;
    return v.s;
}

std::optional<int> JavaClass::CallStaticInt(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::Int, method)) return std::nullopt;
    return v.i;
}

std::optional<bool> JavaClass::CallStaticBool(std::string_view method,
                                              std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::Bool, method)) return std::nullopt;
    return v.b;
}

}  // namespace furrow
