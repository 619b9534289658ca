/*
 * Makes calls by name on one Java object and unpacks the result into the type the caller asked
 * for. Every call goes through Dispatch to the runtime, and the kind of the returned value is
 * checked afterwards. Object results are wrapped by Adopt in a new handle, which is how chains of
 * calls are built.
 */
#include "kit/android/JavaObject.hpp"

#include <vector>

#include "kit/android/AndroidRuntime.hpp"
#include "kit/android/JavaInstance.hpp"

namespace furrow {

namespace {
// Runs after the method has done its work, so a mismatch reports a failure but undoes nothing.
bool Expect(const JavaValue& v, JavaValue::Kind k, std::string_view method) {
    if (v.kind == k) return true;
    return AndroidRuntime::Fail("java.lang.NoSuchMethodError: " + std::string(method) +
                                " has another return type");
}
}  // namespace

// Each result gets its own JavaRef, even for a shared instance: two getApplicationContext calls
// give two handles to one context, each to be released.
JavaObject JavaObject::Adopt(std::shared_ptr<const JavaInstance> target) {
    JavaObject o;
    o.ref_ = JavaRef(std::move(target));
    return o;
}

std::string JavaObject::className() const { return IsNull() ? std::string() : ref_.target()->className; }

// The null target is not stopped here; the runtime turns it into a failure that keeps the earlier
// error of the chain.
bool JavaObject::Dispatch(std::string_view method, std::initializer_list<JavaValue> args,
                        JavaValue& out) const {
    auto rt = AndroidRuntime::Acquire();
    if (!rt) return AndroidRuntime::Fail("java.lang.IllegalStateException: the bridge has not started");
    return rt->Dispatch(ref_.target().get(), method, std::span<const JavaValue>(args.begin(), args.size()),
                      out);
}

// True only for a method without a result: Call on "getPackageName" returns false, because a
// string comes back.
bool JavaObject::Call(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    return Dispatch(method, args, v) && Expect(v, JavaValue::Kind::Void, method);
}

JavaObject JavaObject::CallObject(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v)) return {};
    // A null result gives a null handle without recording an error, unlike a wrong kind below.
    if (v.kind == JavaValue::Kind::Null) return {};
    if (!Expect(v, JavaValue::Kind::Object, method)) return {};
    return Adopt(v.object);
}

std::optional<std::string> JavaObject::CallString(std::string_view method,
                                                  std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::String, method)) return std::nullopt;
    return v.s;
}

// Example: "getDuration" on a toast made with length 1 gives 1, while "getPackageName" on the
// activity gives an empty optional and a counted failure.
std::optional<int> JavaObject::CallInt(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::Int, method)) return std::nullopt;
    return v.i;
}

std::optional<bool> JavaObject::CallBool(std::string_view method, std::initializer_list<JavaValue> args) {
    JavaValue v;
    if (!Dispatch(method, args, v) || !Expect(v, JavaValue::Kind::Bool, method)) return std::nullopt;
    return v.b;
}

}  // namespace furrow
