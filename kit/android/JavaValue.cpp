/*
 * Wraps a Java instance as a bridge value; both handle constructors go through Of.
 */
#include "kit/android/JavaValue.hpp"

#include "kit/android/JavaClass.hpp"
#include "kit/android/JavaObject.hpp"

namespace furrow {

JavaValue JavaValue::Of(std::shared_ptr<const JavaInstance> o) {
    JavaValue v;
    // Tested before the move below, which leaves o empty.
    v.kind = o ? Kind::Object : Kind::Null;
    v.object = std::move(o);
    return v;
}

JavaValue::JavaValue(const JavaObject& o) : JavaValue(Of(o.instance())) {}
JavaValue::JavaValue(const JavaClass& c) : JavaValue(Of(c.instance())) {}

}  // namespace furrow
