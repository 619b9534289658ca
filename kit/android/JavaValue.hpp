#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/android/JavaRunnable.hpp"

namespace furrow {

class JavaClass;
class JavaObject;
struct JavaInstance;

// An argument of a bridge call, or its result: null, a Java primitive, a string, an object
// (borrowed from a handle, not a handle of its own) or a runnable.
struct JavaValue {
    enum class Kind { Void, Null, Bool, Int, Float, String, Object, Runnable };

    JavaValue() = default;
    JavaValue(std::nullptr_t) : kind(Kind::Null) {}
    JavaValue(bool v) : kind(Kind::Bool), b(v) {}
    JavaValue(int v) : kind(Kind::Int), i(v) {}
    JavaValue(float v) : kind(Kind::Float), f(v) {}
    JavaValue(const char* v) : kind(Kind::String), s(v) {}
    JavaValue(std::string v) : kind(Kind::String), s(std::move(v)) {}
    JavaValue(std::string_view v) : kind(Kind::String), s(v) {}
    JavaValue(const JavaObject& o);
    JavaValue(const JavaClass& c);
    JavaValue(JavaRunnable r) : kind(Kind::Runnable), run(std::move(r.run)) {}

    static JavaValue Of(std::shared_ptr<const JavaInstance> o);

    Kind kind = Kind::Void;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    std::shared_ptr<const JavaInstance> object;
    std::function<void()> run;
};

}  // namespace furrow
