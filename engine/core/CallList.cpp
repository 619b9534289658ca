/*
 * Turns the call lists of scene data into bound calls and runs them when an event fires. Load
 * resolves each target and looks up its method once, so Fire needs no search by name. A null info
 * marks a scene object target, whose one allowed call is SetActive; Load leaves it null and Fire
 * branches on it. Copy sends the targets and object arguments of a copied list through the remap
 * function.
 */
#include "engine/core/CallList.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Registry.hpp"

namespace furrow {

void CallList::Fire() const {
    Engine* e = Engine::Current();
    // Copy: a handler may rebind or destroy the button that holds this list.
    const std::vector<PersistentCall> snapshot = calls;
    for (const PersistentCall& call : snapshot) {
        Object* target = call.target.get();
        // A Ref reads null both when its target was destroyed and when it was never set. Just the
        // first case is logged, and in both the later calls still run.
        if (target == nullptr) {
            if (call.target.wasSet())
                e->WriteLog(LogLevel::Error, "empty reference: the target of " + call.targetType + "." + call.method +
                                            " is destroyed");
            continue;
        }
        if (call.info == nullptr) {
            if (auto* go = dynamic_cast<SceneObject*>(target)) go->SetActive(call.arg.b);
            continue;
        }
        auto* c = dynamic_cast<Component*>(target);
        if (c == nullptr) continue;
        // Guard turns an exception from the method into an error line, so one failing handler does
        // not keep the calls after it from running.
        e->Guard(c, call.method.c_str(), [&] { call.info->call(*c, call.arg); });
    }
}

bool CallList::Binds(std::string_view method, std::string_view targetType) const {
    for (const PersistentCall& c : calls) {
        if (c.method == method && (targetType.empty() || c.targetType == targetType)) return true;
    }
    return false;
}

namespace {
// Converts by the argument kind the method registered, not by the JSON type: the text "true" for a
// Bool is an error, not a conversion.
MethodArg ArgFrom(const nlohmann::json& j, ArgKind kind, LoadContext& ctx) {
    switch (kind) {
        case ArgKind::None: return MethodArg::None();
        case ArgKind::Bool:
            if (!j.is_boolean()) throw FieldError("argument expects true or false, got " + detail::Shown(j));
            return MethodArg::Bool(j.get<bool>());
        case ArgKind::Int:
            return MethodArg::Int(detail::NumberFrom<int>(j, "an integer argument"));
        case ArgKind::Float:
            return MethodArg::Float(detail::NumberFrom<float>(j, "a number argument"));
        case ArgKind::String:
            if (!j.is_string()) throw FieldError("argument expects a text, got " + detail::Shown(j));
            return MethodArg::String(j.get<std::string>());
        case ArgKind::Object: {
            if (j.is_null()) return MethodArg::Obj(nullptr);
            if (!j.is_string()) throw FieldError("argument expects an object path, got " + detail::Shown(j));
            return MethodArg::Obj(ComponentOn<SceneObject>(ctx.ResolvePath(j.get<std::string>())));
        }
    }
    return {};
}
}  // namespace

void FieldTraits<CallList>::Load(CallList& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expects a list of calls, got " + detail::Shown(j));
    // A load replaces the list, so calls bound before it do not stay beside the new ones.
    v.calls.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        // Counts from zero: an error in the third entry starts with "[2] ".
        const std::string where = "[" + std::to_string(i) + "] ";
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["target"].is_string() ||
            !e["method"].is_string())
            throw FieldError(where + "a call needs a \"target\" and a \"method\"");
        PersistentCall call;
        call.method = e["method"].get<std::string>();
        Object* target = nullptr;
        try {
            target = ctx.ResolvePath(e["target"].get<std::string>());
        } catch (const FieldError& err) {
            // ResolvePath gets just the path, so the entry's index is put in front of its message
            // here.
            throw FieldError(where + err.what());
        }
        // A missing arg becomes JSON null, so the checks below treat an absent argument and an
        // explicit null alike.
        const nlohmann::json arg = e.contains("arg") ? e["arg"] : nlohmann::json();
        if (auto* go = dynamic_cast<SceneObject*>(target)) {
            if (call.method != "SetActive")
                throw FieldError(where + "a call on a game object can only be SetActive, not " + call.method);
            call.targetType = "SceneObject";
            call.target = go;
            call.arg = ArgFrom(arg, ArgKind::Bool, ctx);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            const TypeInfo* type = c->typeInfo();
            const MethodInfo* m = type == nullptr ? nullptr : type->FindMethod(call.method);
            if (m == nullptr)
                throw FieldError(where + "unknown method " + (type ? type->name : std::string("?")) + "." +
                                 call.method);
            call.targetType = type->name;
            call.info = m;
            call.target = c;
            // The reverse is accepted: for a method without an argument, ArgFrom returns None and
            // ignores whatever arg holds.
            if (m->arg != ArgKind::None && arg.is_null())
                throw FieldError(where + type->name + "." + call.method + " needs an argument");
            try {
                call.arg = ArgFrom(arg, m->arg, ctx);
            } catch (const FieldError& err) {
                throw FieldError(where + err.what());
            }
        } else {
            throw FieldError(where + "call target is neither an object nor a component");
        }
        v.calls.push_back(std::move(call));
    }
}

// The info pointers are shared with the source, as they describe the method and not the target.
// References that read null are not passed to remap. The static_cast needs remap to answer a scene
// object with a scene object or null.
void FieldTraits<CallList>::Copy(CallList& d, const CallList& s, const RemapFn& remap) {
    d.calls = s.calls;
    for (auto& c : d.calls) {
        if (Object* t = c.target.get()) c.target = remap(t);
        if (SceneObject* o = c.arg.object.get()) c.arg.object = static_cast<SceneObject*>(remap(o));
    }
}

// Adds one entry per call, null for a target that is unset or destroyed, so readers of out must
// expect nulls.
void FieldTraits<CallList>::Refs(const CallList& v, std::vector<Object*>& out) {
    for (const auto& c : v.calls) out.push_back(c.target.get());
}

}  // namespace furrow
