#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

namespace furrow {

// A world pose with scale, as the physics system reads transforms.
struct Pose {
    Vector3 p;
    Quaternion q;
    Vector3 s{1, 1, 1};

    // With exactly the arithmetic of Transform's getters but in one walk.
    static Pose Of(const Transform* t) {
        const Transform* chain[64];
        int n = 0;
        for (const Transform* x = t; x != nullptr && n < 64; x = x->parent()) chain[n++] = x;
        Pose w{chain[n - 1]->localPosition, chain[n - 1]->localRotation, chain[n - 1]->localScale};
        for (int i = n - 2; i >= 0; --i) {
            const Transform* c = chain[i];
            w.p = w.p + w.q * Vector3::Scale(w.s, c->localPosition);
            w.q = w.q * c->localRotation;
            w.s = Vector3::Scale(w.s, c->localScale);
        }
        return w;
    }
};

}  // namespace furrow
