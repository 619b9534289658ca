/*
 * Finds the pairs of bodies or colliders that began to touch in a Bullet step and calls
 * OnCollisionEnter on both sides. Update runs once after a step, since it takes the table stamped
 * one step earlier as the previous contacts; it fills newContacts_, which Deliver then walks. The
 * sides are held by Ref, so a collider that is gone by the time its call is due is skipped.
 */
#include "engine/physics/ContactTracker.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/physics/BodyRecord.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/ColliderRecord.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/HookReceivers.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

namespace {

// A power of two, so that masking a hash with mask_ gives a slot; Grow keeps it one by doubling.
constexpr std::size_t kInitialSlots = 1024;

// Returns 0 for an object that carries neither tag; Update skips a pair with such a side.
std::uint64_t IdOf(const btCollisionObject* o) {
    if (o->getUserIndex() == BodyRecord::kTag) return static_cast<const BodyRecord*>(o->getUserPointer())->id;
    if (o->getUserIndex() == ColliderRecord::kTag) return static_cast<const ColliderRecord*>(o->getUserPointer())->id;
    return 0;
}

// The order of a and b matters, so Update puts the smaller id first.
std::uint64_t Hash(std::uint64_t a, std::uint64_t b) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

}  // namespace

ContactTracker::ContactTracker() {
    tables_[0].resize(kInitialSlots);
    tables_[1].resize(kInitialSlots);
    mask_ = kInitialSlots - 1;
    newContacts_.reserve(64);
}

// Makes the pairs of the last step count as gone: after step 10 the counter becomes 12, so the
// next Update runs as 13 and looks for stamp 12, which no slot carries.
void ContactTracker::Clear() {
    // Slots carry older stamps than any step to come.
    step_ += 2;
    live_ = 0;
    newContacts_.clear();
}

std::size_t ContactTracker::SlotOf(const std::vector<Slot>& table, std::uint64_t a, std::uint64_t b,
                                   std::uint64_t step) const {
    // Linear probing: stops at the pair's own slot or at the first slot with another stamp, so
    // callers compare the stamp to tell found from free. The loop ends because Update keeps the
    // tables at most half full.
    std::size_t i = static_cast<std::size_t>(Hash(a, b)) & mask_;
    while (table[i].step == step && (table[i].a != a || table[i].b != b)) i = (i + 1) & mask_;
    return i;
}

// Twice the slots, keeping the pairs of this step and the last.
void ContactTracker::Grow() {
    const std::size_t size = 2 * (mask_ + 1);
    std::vector<Slot> old[2] = {std::move(tables_[0]), std::move(tables_[1])};
    // SlotOf reads mask_, so the new value must be in place before the pairs are put back.
    mask_ = size - 1;
    for (int t = 0; t < 2; ++t) {
        tables_[t].assign(size, Slot{});
        for (const Slot& s : old[t]) {
            if (s.step + 1 < step_) continue;
            tables_[t][SlotOf(tables_[t], s.a, s.b, s.step)] = s;
        }
    }
}

// The manifold's point for the pair's callbacks, sides ordered by id.
ContactTracker::Pair ContactTracker::Describe(const btPersistentManifold& pm, int point) {
    const btManifoldPoint& pt = pm.getContactPoint(point);
    auto side = [](const btCollisionObject* o, int childIndex) {
        Side s;
        if (o->getUserIndex() == BodyRecord::kTag) {
            const auto* b = static_cast<const BodyRecord*>(o->getUserPointer());
            s.id = b->id;
            s.rb = b->rb;
            s.vel = b->preVel;
            ColliderRecord* col = nullptr;
            if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->children.size())
                col = b->children[static_cast<std::size_t>(childIndex)];
            // Entries of children can be null where a collider was removed, so the first one left
            // speaks for the body when the index gives none.
            for (std::size_t k = 0; col == nullptr && k < b->children.size(); ++k) col = b->children[k];
            if (col != nullptr) s.col = col->c;
        } else if (o->getUserIndex() == ColliderRecord::kTag) {
            const auto* cr = static_cast<const ColliderRecord*>(o->getUserPointer());
            s.id = cr->id;
            s.col = cr->c;
        }
        return s;
    };
    Pair cp;
    cp.a = side(pm.getBody0(), pt.m_index0);
    cp.b = side(pm.getBody1(), pt.m_index1);
    cp.point = FromBt(pt.getPositionWorldOnB());
    cp.normal = FromBt(pt.m_normalWorldOnB);
    // Bullet's normal points from body 1 towards body 0. With ids 9 and 4 the sides swap, so the
    // normal is negated and the point comes from the other surface, which keeps it on b's.
    if (cp.b.id < cp.a.id) {
        std::swap(cp.a, cp.b);
        cp.point = FromBt(pt.getPositionWorldOnA());
        cp.normal = -cp.normal;
    }
    return cp;
}

// Each touching pair is looked up in the last step's table; only the new ones are described and
// sorted, so resting contacts cost a lookup each. Of several manifolds of one pair (a body's
// shapes), the first in Bullet's order speaks for it.
void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    ++step_;
    live_ = 0;
    newContacts_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        int best = -1;
        btScalar bestDistance = 0;
        for (int c = 0; c < pm->getNumContacts(); ++c) {
            const btScalar d = pm->getContactPoint(c).getDistance();
            // Picks the deepest point that touches, as a manifold can also hold points still
            // apart: of distances 0.01, -0.002 and -0.005 the first is passed over and the last
            // wins.
            if (d <= 0.001f && (best < 0 || d < bestDistance)) {
                best = c;
                bestDistance = d;
            }
        }
        if (best < 0) continue;
        std::uint64_t a = IdOf(pm->getBody0());
        std::uint64_t b = IdOf(pm->getBody1());
        if (a == 0 || b == 0) continue;
        if (b < a) std::swap(a, b);
        // Must come before a slot is referenced, since growing replaces the slots. With 1024
        // slots, 512 pairs fit and the next one doubles the tables.
        if (2 * (live_ + 1) > mask_ + 1) Grow();
        std::vector<Slot>& now = tables_[step_ & 1];
        Slot& slot = now[SlotOf(now, a, b, step_)];
        if (slot.step == step_) continue;
        slot = Slot{a, b, step_};
        ++live_;
        const std::vector<Slot>& last = tables_[(step_ - 1) & 1];
        if (last[SlotOf(last, a, b, step_ - 1)].step == step_ - 1) continue;
        newContacts_.push_back(Describe(*pm, best));
    }
    std::sort(newContacts_.begin(), newContacts_.end(), Less);
}

void ContactTracker::Deliver(Engine& engine) {
    for (std::size_t i = 0; i < newContacts_.size(); ++i) {
        // A copy, so the second side's call still has its data if a callback changes newContacts_.
        const Pair c = newContacts_[i];
        Deliver(engine, c.a, c.b, c.point, c.normal);
        Deliver(engine, c.b, c.a, c.point, -c.normal);
    }
}

void ContactTracker::Deliver(Engine& engine, const Side& self, const Side& other, Vector3 point,
                             Vector3 normal) {
    Collider* selfCol = self.col.get();
    Collider* otherCol = other.col.get();
    if (selfCol == nullptr || otherCol == nullptr) return;
    Collision col;
    col.collider = otherCol;
    col.rigidbody = other.rb.get();
    col.sceneObject = otherCol->sceneObject();
    col.relativeVelocity = self.vel - other.vel;
    col.contactPoint = point;
    col.contactNormal = normal;
    auto call = [&](Component* c) {
        // An earlier receiver may have destroyed the other collider, which col points to, so this
        // is tested before each call; false ends the walk.
        if (other.col.get() == nullptr) return false;
        engine.Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
        return true;
    };
    SceneObject* own = selfCol->sceneObject();
    Rigidbody* rb = self.rb.get();
    SceneObject* body = rb == nullptr ? nullptr : rb->sceneObject();
    HookReceivers::Each(own, kHookCollision, call);
    // The body may sit on a parent of the collider's object. When both are the same object, its
    // components must not be called twice.
    if (body != nullptr && body != own) HookReceivers::Each(body, kHookCollision, call);
}

}  // namespace furrow
