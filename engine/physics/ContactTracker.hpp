#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class btCollisionDispatcher;

namespace furrow {

class Collider;
class Engine;
class Rigidbody;

// New contacts: the touching pairs of Bullet's manifolds after each step, compared with the
// previous step's, give OnCollisionEnter to both sides.
class ContactTracker {
public:
    ContactTracker();

    void Update(btCollisionDispatcher& dispatcher);
    // Calls OnCollisionEnter on both sides of each contact the last Update found new.
    void Deliver(Engine& engine);
    void Clear() { contacts_.clear(); }

private:
    struct Side {
        std::uint64_t id = 0;
        Ref<Collider> col;
        Ref<Rigidbody> rb;
        Vector3 vel;
    };
    struct Pair {
        Side a, b;
        Vector3 point;
        Vector3 normal;  // from b towards a
    };

    static bool Less(const Pair& x, const Pair& y) {
        return x.a.id != y.a.id ? x.a.id < y.a.id : x.b.id < y.b.id;
    }
    static void Deliver(Engine& engine, const Side& self, const Side& other, Vector3 point, Vector3 normal);

    std::vector<Pair> contacts_, nextContacts_, newContacts_;
};

}  // namespace furrow
