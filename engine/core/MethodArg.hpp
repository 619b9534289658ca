/*
 * A small tagged value: each factory sets kind and the one field that goes with it, and the other
 * fields keep their defaults. Read kind first, since a false, 0 or empty field may simply be
 * unset.
 */
#pragma once
#include <string>

#include "engine/core/Ref.hpp"

namespace furrow {

class SceneObject;

enum class ArgKind { None, Bool, Int, Float, String, Object };

// The one optional argument of a callable method (button bindings, CallHere).
struct MethodArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    // Held by handle, so it reads as null once the target is destroyed.
    Ref<SceneObject> object;

    static MethodArg None() { return {}; }
    static MethodArg Bool(bool v) { MethodArg a; a.kind = ArgKind::Bool; a.b = v; return a; }
    static MethodArg Int(int v) { MethodArg a; a.kind = ArgKind::Int; a.i = v; return a; }
    static MethodArg Float(float v) { MethodArg a; a.kind = ArgKind::Float; a.f = v; return a; }
    static MethodArg String(std::string v) { MethodArg a; a.kind = ArgKind::String; a.s = std::move(v); return a; }
    static MethodArg Obj(SceneObject* o);
};

}  // namespace furrow
