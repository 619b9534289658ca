/*
 * Keeps one heap-allocated TypeInfo per C++ type, indexed by name and by type_index; lookups
 * return null when nothing matches.
 */
#include "engine/core/Registry.hpp"

namespace furrow {

Registry& Registry::Global() {
    static Registry r;
    return r;
}

TypeInfo& Registry::Add(std::string name, std::type_index t) {
    // A type already known keeps its entry and first name; the new name is ignored.
    if (auto it = byType_.find(t); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = t;
    // Both maps borrow this pointer; types_ owns the object, whose address survives growth of the
    // vector.
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[t] = raw;
    return *raw;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const auto& f : fields) {
        // Linear scan: the first of two equal names wins.
        if (f.name == n) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const auto& m : methods) {
        if (m.name == n) return &m;
    }
    return nullptr;
}

}  // namespace furrow
