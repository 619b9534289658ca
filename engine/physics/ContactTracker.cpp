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

ContactTracker::ContactTracker() {
    contacts_.reserve(256);
    nextContacts_.reserve(256);
    newContacts_.reserve(64);
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    nextContacts_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(i);
        int best = -1;
        for (int c = 0; c < pm->getNumContacts(); ++c) {
            if (pm->getContactPoint(c).getDistance() <= 0.001f &&
                (best < 0 || pm->getContactPoint(c).getDistance() < pm->getContactPoint(best).getDistance()))
                best = c;
        }
        if (best < 0) continue;
        const btManifoldPoint& pt = pm->getContactPoint(best);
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
        cp.a = side(pm->getBody0(), pt.m_index0);
        cp.b = side(pm->getBody1(), pt.m_index1);
        if (cp.a.id == 0 || cp.b.id == 0) continue;
        cp.point = FromBt(pt.getPositionWorldOnB());
        cp.normal = FromBt(pt.m_normalWorldOnB);
        if (cp.b.id < cp.a.id) {
            std::swap(cp.a, cp.b);
            cp.point = FromBt(pt.getPositionWorldOnA());
            cp.normal = -cp.normal;
        }
        nextContacts_.push_back(cp);
    }
    std::sort(nextContacts_.begin(), nextContacts_.end(), Less);
    nextContacts_.erase(std::unique(nextContacts_.begin(), nextContacts_.end(),
                                    [](const Pair& x, const Pair& y) {
                                        return x.a.id == y.a.id && x.b.id == y.b.id;
                                    }),
                        nextContacts_.end());
    newContacts_.clear();
    std::size_t i = 0;
    for (const Pair& c : nextContacts_) {
        while (i < contacts_.size() && Less(contacts_[i], c)) ++i;
        if (i < contacts_.size() && !Less(c, contacts_[i])) continue;
        newContacts_.push_back(c);
    }
    std::swap(contacts_, nextContacts_);
}

void ContactTracker::Deliver(Engine& engine) {
    for (std::size_t i = 0; i < newContacts_.size(); ++i) {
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
        if (other.col.get() == nullptr) return false;
        engine.Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
        return true;
    };
    SceneObject* own = selfCol->sceneObject();
    Rigidbody* rb = self.rb.get();
    SceneObject* body = rb == nullptr ? nullptr : rb->sceneObject();
    HookReceivers::Each(own, kHookCollision, call);
    if (body != nullptr && body != own) HookReceivers::Each(body, kHookCollision, call);
}

}  // namespace furrow
