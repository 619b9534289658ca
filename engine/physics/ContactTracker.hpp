#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

class btCollisionDispatcher;
class btPersistentManifold;

namespace furrow {

class Collider;
class Engine;
class Rigidbody;

// New contacts: the touching pairs of Bullet's manifolds after each step, compared with the
// previous step's, give OnCollisionEnter to both sides, in the order of the pairs' ids.
class ContactTracker {
public:
    ContactTracker();

    void Update(btCollisionDispatcher& dispatcher);
    // Calls OnCollisionEnter on both sides of each contact the last Update found new.
    void Deliver(Engine& engine);
    void Clear();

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
    // A touching pair by ids (a < b), stamped with the step that found it.
    struct Slot {
        std::uint64_t a = 0, b = 0;
        std::uint64_t step = 0;
    };

    static bool Less(const Pair& x, const Pair& y) {
        return x.a.id != y.a.id ? x.a.id < y.a.id : x.b.id < y.b.id;
    }
    static void Deliver(Engine& engine, const Side& self, const Side& other, Vector3 point, Vector3 normal);
    static Pair Describe(const btPersistentManifold& pm, int point);
    std::size_t SlotOf(const std::vector<Slot>& table, std::uint64_t a, std::uint64_t b, std::uint64_t step) const;
    void Grow();

    // Two hash tables by turns, this step's and the last one's: a pair is new when the last one
    // lacks it. Slots of older steps count as free, so neither is ever cleared.
    std::vector<Slot> tables_[2];
    std::size_t mask_ = 0;
    std::size_t live_ = 0;  // pairs in this step's table
    std::uint64_t step_ = 2;
    std::vector<Pair> newContacts_;
};

}  // namespace furrow
