#pragma once
#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {

// The components of an object that receive a physics callback.
struct HookReceivers {
    // Calls fn on each component of go that overrides one of hookBits, while go stays alive and
    // active; fn returns false to stop.
    template <class Fn>
    static void Each(Ref<SceneObject> go, unsigned hookBits, Fn&& fn) {
        if (const SceneObject* g = go.get(); g == nullptr || (g->hooks() & hookBits) == 0) return;
        for (std::size_t i = 0;; ++i) {
            SceneObject* g = go.get();
            if (g == nullptr || g->destroying() || !g->activeInHierarchy() || i >= g->components().size())
                return;
            Component* c = g->components()[i].get();
            const TypeInfo* ti = c->typeInfo();
            if (c->destroying() || ti == nullptr || (ti->hooks & hookBits) == 0) continue;
            if (!fn(c)) return;
        }
    }
};

}  // namespace furrow
