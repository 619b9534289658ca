#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/MethodArg.hpp"
#include "engine/core/Ref.hpp"

namespace furrow {

struct MethodInfo;

// One binding of a button's onClick: a target component (or a game object, for SetActive),
// a registered method and its optional argument, as a scene file lists them.
struct PersistentCall {
    Ref<Object> target;
    std::string targetType;  // registered class name, or "SceneObject"
    std::string method;
    const MethodInfo* info = nullptr;  // null for the built-in SceneObject.SetActive
    MethodArg arg;
};

// The calls a UI event runs, in order; each runs inside the engine's callback boundary.
class CallList {
public:
    std::vector<PersistentCall> calls;
    void Fire() const;
    bool Binds(std::string_view method, std::string_view targetType = {}) const;
};

template <>
struct FieldTraits<CallList> {
    static FieldShape Shape() { return {FieldKind::Calls}; }
    static void Load(CallList& v, const nlohmann::json& j, LoadContext& ctx);
    static void Copy(CallList& d, const CallList& s, const RemapFn& remap);
    static void Refs(const CallList& v, std::vector<Object*>& out);
};

}  // namespace furrow
