#include "engine/physics/TriggerTracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/physics/BodyRecord.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/ColliderRecord.hpp"
#include "engine/physics/HookReceivers.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

namespace {

// Broadphase groups: a trigger pairs with anything that has a body on one side at least; solid
// colliders pair only with triggers.
enum Group : int { kBodyTrigger = 1, kStaticTrigger = 2, kBodySolid = 4, kStaticSolid = 8 };

int GroupOf(const ColliderRecord& cr) {
    if (cr.trigger) return cr.owner != nullptr ? kBodyTrigger : kStaticTrigger;
    return cr.owner != nullptr ? kBodySolid : kStaticSolid;
}

int MaskOf(int group) {
    switch (group) {
        case kBodyTrigger: return kBodyTrigger | kStaticTrigger | kBodySolid | kStaticSolid;
        case kStaticTrigger: return kBodyTrigger | kBodySolid;
        case kBodySolid: return kBodyTrigger | kStaticTrigger;
        default: return kBodyTrigger;
    }
}


}  // namespace

TriggerTracker::TriggerTracker() : broadphase_(std::make_unique<btDbvtBroadphase>()) {
    // A moving proxy's box reaches half its size ahead, so it is searched again only every few
    // steps rather than on each; the exact test decides, so a looser box only adds candidates.
    broadphase_->setVelocityPrediction(0.5f);
    pairs_.reserve(256);
    nextPairs_.reserve(256);
    found_.reserve(256);
    events_.reserve(256);
    queued_.reserve(256);
}

TriggerTracker::~TriggerTracker() = default;

// The broadphase's pairs never carry a collision algorithm, so it is given no dispatcher.
void TriggerTracker::Remove(ColliderRecord& cr) {
    all_ = true;
    if (cr.proxy == nullptr) return;
    broadphase_->destroyProxy(cr.proxy, nullptr);
    cr.proxy = nullptr;
}

void TriggerTracker::Place(ColliderRecord& cr) {
    const int group = GroupOf(cr);
    if (cr.proxy != nullptr && group != cr.proxyGroup) Remove(cr);
    if (cr.proxy == nullptr) {
        cr.proxy = broadphase_->createProxy(ToBt(cr.lo), ToBt(cr.hi), 0, &cr, group, MaskOf(group), nullptr);
        cr.proxyGroup = group;
    } else if ((cr.owner != nullptr && !cr.owner->still) ||
               !math::SameBits(cr.lo, cr.proxyLo) || !math::SameBits(cr.hi, cr.proxyHi)) {
        // Bounds compared as bytes: a zero's sign costs one more update.
        // Moving bodies' colliders are given their bounds every step, unchanged too: a proxy
        // left alone through two of the broadphase's sorts moves to its fixed tree, and each move
        // between the trees allocates. Sleeping bodies may move there. Every moving body's
        // collider is among the queued ones. A proxy given bounds since the last sort whose box
        // holds the new ones would only note them: the tree and its pairs stay as they are.
        const btVector3 lo = ToBt(cr.lo), hi = ToBt(cr.hi);
        const auto* p = static_cast<const btDbvtProxy*>(cr.proxy);
        if (p->stage == broadphase_->m_stageCurrent && p->leaf->volume.Contain(btDbvtVolume::FromMM(lo, hi))) return;
        broadphase_->setAabb(cr.proxy, lo, hi, nullptr);
    }
    cr.proxyLo = cr.lo;  // the bounds the broadphase was last given
    cr.proxyHi = cr.hi;
}

void TriggerTracker::Search(bool onlyMoved) {
    // The broadphase's bounds are loose; the exact test decides, from the side the full search
    // took: the trigger, or the earlier of two triggers.
    found_.clear();
    const btBroadphasePairArray& candidates = broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < candidates.size(); ++i) {
        const auto* t = static_cast<const ColliderRecord*>(candidates[i].m_pProxy0->m_clientObject);
        const auto* c = static_cast<const ColliderRecord*>(candidates[i].m_pProxy1->m_clientObject);
        if (onlyMoved && !t->moved && !c->moved) continue;
        if (!t->trigger || (c->trigger && c->order < t->order)) std::swap(t, c);
        if (!t->trigger) continue;
        if (t->owner == nullptr && c->owner == nullptr) continue;
        if (t->owner == c->owner) continue;
        if (!t->Overlaps(*c)) continue;
        const bool tFirst = t->id < c->id;
        const ColliderRecord& x = tFirst ? *t : *c;
        const ColliderRecord& y = tFirst ? *c : *t;
        Pair p;
        p.a = x.id;
        p.b = y.id;
        p.ca = x.c;
        p.cb = y.c;
        if (x.owner != nullptr) p.ba = x.owner->rb->sceneObject();
        if (y.owner != nullptr) p.bb = y.owner->rb->sceneObject();
        p.ra = &x;
        p.rb = &y;
        found_.push_back(p);
    }
    if (found_.size() > 1) std::sort(found_.begin(), found_.end(), Less);
}

// Between two steps that looked at all colliders, a pair of two unmoved colliders keeps the
// exact test's answer, and the broadphase holds every pair whose shapes overlap: the search
// tests only candidates with a moved side, and an earlier pair with one ends unless found again.
void TriggerTracker::Update(const std::vector<std::unique_ptr<ColliderRecord>>& colliders) {
    const bool all = all_;
    if (all) {
        queued_.clear();  // may name colliders gone since
        for (const auto& cp : colliders) {
            Place(*cp);
            cp->moved = cp->queued = false;
        }
    } else {
        // In the world's order, as a walk of all colliders would give them their bounds.
        if (queued_.size() > 1)
            std::sort(queued_.begin(), queued_.end(),
                      [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
        for (ColliderRecord* cr : queued_) Place(*cr);
    }
    // The broadphase finds new pairs as proxies are placed; its sort drops pairs that parted and
    // moves proxies left alone to the fixed tree. Candidates that parted only cost exact tests,
    // so it sorts only when a proxy's box grew or went.
    if (all || broadphase_->m_needcleanup) broadphase_->calculateOverlappingPairs(nullptr);
    Search(!all);

    events_.clear();
    nextPairs_.clear();
    std::size_t i = 0, k = 0;
    while (i < pairs_.size() || k < found_.size()) {
        if (k == found_.size() || (i < pairs_.size() && Less(pairs_[i], found_[k]))) {
            const Pair& p = pairs_[i++];
            if (all || p.ra->moved || p.rb->moved) {
                events_.push_back({Phase::Exit, p});
            } else {
                events_.push_back({Phase::Stay, p});
                nextPairs_.push_back(p);
            }
        } else if (i == pairs_.size() || Less(found_[k], pairs_[i])) {
            events_.push_back({Phase::Enter, found_[k]});
            nextPairs_.push_back(found_[k++]);
        } else {
            events_.push_back({Phase::Stay, found_[k]});
            nextPairs_.push_back(found_[k++]);
            ++i;
        }
    }
    std::swap(pairs_, nextPairs_);
    for (ColliderRecord* cr : queued_) cr->moved = cr->queued = false;
    queued_.clear();
    all_ = false;  // also after a regrouped proxy was taken out above
}

void TriggerTracker::Forget(std::uint64_t id) {
    std::erase_if(pairs_, [id](const Pair& p) { return p.a == id || p.b == id; });
    for (auto& e : events_) {
        if (e.pair.a == id || e.pair.b == id) e.pair.ca = nullptr;
    }
}

void TriggerTracker::Deliver(Engine& engine) {
    // By index and by copy: a callback may forget colliders or start another step's search.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        Deliver(engine, e.phase, e.pair.ca, e.pair.ba, e.pair.cb);
        Deliver(engine, e.phase, e.pair.cb, e.pair.bb, e.pair.ca);
    }
}

// To the collider's object and, when different, its body's object.
void TriggerTracker::Deliver(Engine& engine, Phase phase, const Ref<Collider>& self,
                             const Ref<SceneObject>& bodyObj, const Ref<Collider>& other) {
    Collider* s = self.get();
    if (s == nullptr || other.get() == nullptr) return;
    auto call = [&](Component* c) {
        Collider* o = other.get();
        if (o == nullptr) return false;
        switch (phase) {
            case Phase::Enter:
                engine.Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*o); });
                break;
            case Phase::Stay:
                engine.Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(*o); });
                break;
            case Phase::Exit:
                engine.Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(*o); });
                break;
        }
        return true;
    };
    // Only components with this phase's own hook: a stay walks no receiver of enter and exit.
    const unsigned hook = phase == Phase::Enter  ? kHookTriggerEnter
                          : phase == Phase::Stay ? kHookTriggerStay
                                                 : kHookTriggerExit;
    SceneObject* own = s->sceneObject();
    SceneObject* body = bodyObj.get();
    HookReceivers::Each(own, hook, call);
    if (body != nullptr && body != own) HookReceivers::Each(body, hook, call);
}

}  // namespace furrow
