/*
 * Serves Bullet's compound-shape pairs from a stock of reusable algorithms, whose lists keep their
 * storage from one pair to the next. The dispatcher's constructor puts two create functions of its
 * own in the dispatch table where Bullet's compound ones stood. Asked for an algorithm, they take
 * a compound from the free list, bind it to the pair and return a small lease that forwards
 * Bullet's calls to it. When the pair ends, Bullet destroys the lease, which unbinds the compound
 * and puts it back on the list. Leases and table entries point into the pool, so it must outlive
 * the pairs.
 */
#include "engine/physics/PooledDispatcher.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <new>
#include <vector>

#include "engine/physics/BulletReserve.hpp"

namespace furrow {
namespace {

// The configuration's manifold pool holds 4096; the list of live ones can hold as many.
constexpr int kManifolds = 4096;
// Compound pairs alive at once that need no heap, and what each one's lists hold.
constexpr int kCompounds = 128;
// A compound with more children makes the list grow once; the larger storage then stays for later
// pairs.
constexpr int kChildren = 8;
constexpr int kStack = 64;  // what Bullet's tree walk reserves on its first use
constexpr int kChildManifolds = 16;

// Bullet's compound algorithm, bound again to each new pair it serves.
class ReusableCompound final : public btCompoundCollisionAlgorithm {
public:
    using btCompoundCollisionAlgorithm::btCompoundCollisionAlgorithm;

    void Reserve() {
        m_childCollisionAlgorithms.reserve(kChildren);
        ReserveCompoundLists(*this, kStack, kChildManifolds);
    }
    // As Bullet's constructor sets it up.
    void Bind(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
              const btCollisionObjectWrapper* body1, bool swapped) {
        // The compound may be either body: when swapped is set it is body1.
        m_isSwapped = swapped;
        m_sharedManifold = ci.m_manifold;
        m_ownsManifold = false;
        const btCollisionObjectWrapper* compound = swapped ? body1 : body0;
        // Bullet compares this revision while processing the pair and rebuilds the child
        // algorithms if the shape has changed since, so a number left from the previous pair would
        // mislead it.
        m_compoundShapeRevision =
            static_cast<const btCompoundShape*>(compound->getCollisionShape())->getUpdateRevision();
        // Must come last: it reads m_isSwapped to find the compound and passes m_sharedManifold to
        // the children it makes.
        preallocateChildAlgorithms(body0, body1);
    }
    // As Bullet's destructor ends it, keeping the lists' storage.
    void Unbind() {
        removeChildAlgorithms();
        // The call above frees the children but leaves their pointers in the list. Without
        // emptying it, the destructor would free them a second time; resize(0) keeps the capacity.
        m_childCollisionAlgorithms.resize(0);
    }
};

}  // namespace

struct PooledDispatcher::Compounds {
    // What the pair holds: Bullet ends it like any algorithm, and it hands the compound back.
    class Lease final : public btCollisionAlgorithm {
    public:
        Lease(const btCollisionAlgorithmConstructionInfo& ci, Compounds& pool, ReusableCompound* a)
            : btCollisionAlgorithm(ci), pool_(pool), a_(a) {}
        // Runs when Bullet ends the pair. A copied lease would give the same compound back twice,
        // hence the deleted copies.
        ~Lease() override { pool_.Give(a_); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                              const btDispatcherInfo& info, btManifoldResult* result) override {
            a_->processCollision(body0, body1, info, result);
        }
        btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                       const btDispatcherInfo& info, btManifoldResult* result) override {
            return a_->calculateTimeOfImpact(body0, body1, info, result);
        }
        void getAllContactManifolds(btManifoldArray& manifolds) override { a_->getAllContactManifolds(manifolds); }

    private:
        Compounds& pool_;
        ReusableCompound* a_;
    };

    struct Create final : btCollisionAlgorithmCreateFunc {
        Compounds* pool = nullptr;
        bool swapped = false;
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override {
            ReusableCompound* a = pool->Take(ci, body0, body1, swapped);
            // The lease's memory comes from the dispatcher because Bullet returns it there after
            // calling the destructor.
            void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Lease));
            return new (mem) Lease(ci, *pool, a);
        }
    };

    explicit Compounds(btDispatcher* dispatcher) {
        // Room for 256 pointers: the 128 made here and 128 more made on demand before either
        // vector reallocates.
        all.reserve(2 * kCompounds);
        free.reserve(2 * kCompounds);
        // Made on a childless compound, then given room for a real one.
        btCompoundShape shape(true, 0);
        btCollisionObject object;
        object.setCollisionShape(&shape);
        const btCollisionObjectWrapper w(nullptr, &shape, &object, object.getWorldTransform(), -1, -1);
        btCollisionAlgorithmConstructionInfo ci(dispatcher, 0);
        for (int i = 0; i < kCompounds; ++i) {
            all.push_back(std::make_unique<ReusableCompound>(ci, &w, &w, false));
            all.back()->Reserve();
            free.push_back(all.back().get());
        }
        // The create functions keep this address, so the pool must not move; the dispatcher holds
        // it by unique_ptr.
        direct.pool = swappedCreate.pool = this;
        swappedCreate.swapped = true;
    }

    ReusableCompound* Take(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                           const btCollisionObjectWrapper* body1, bool swapped) {
        // With the stock used up, a new compound is built directly on the pair, so it needs no
        // Bind. It joins the free list when its lease ends, and the pool stays at its peak size.
        if (free.empty()) {
            all.push_back(std::make_unique<ReusableCompound>(ci, body0, body1, swapped));
            return all.back().get();
        }
        ReusableCompound* a = free.back();
        free.pop_back();
        a->Bind(ci, body0, body1, swapped);
        return a;
    }
    // Unbinding comes first so that compounds on the free list hold no child algorithms: Bind
    // would overwrite the old pointers without freeing them.
    void Give(ReusableCompound* a) {
        a->Unbind();
        free.push_back(a);
    }

    std::vector<std::unique_ptr<ReusableCompound>> all;
    std::vector<ReusableCompound*> free;
    Create direct, swappedCreate;
};

// The base class is built before compounds_, so the pool can already use this as its dispatcher.
// On destruction the pool goes first, while the base is still there.
PooledDispatcher::PooledDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config), compounds_(std::make_unique<Compounds>(this)) {
    m_manifoldsPtr.reserve(kManifolds);
    // Wherever the configuration picks Bullet's compound algorithm, the pooled one serves.
    btCollisionAlgorithmCreateFunc* direct = config->getCollisionAlgorithmCreateFunc(COMPOUND_SHAPE_PROXYTYPE,
                                                                                     BOX_SHAPE_PROXYTYPE);
    btCollisionAlgorithmCreateFunc* swapped = config->getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE,
                                                                                      COMPOUND_SHAPE_PROXYTYPE);
    for (int i = 0; i < MAX_BROADPHASE_COLLISION_TYPES; ++i) {
        for (int j = 0; j < MAX_BROADPHASE_COLLISION_TYPES; ++j) {
            // Matching is by pointer: (compound, box) gives direct and (box, compound) gives
            // swapped, while pairs served by other functions keep Bullet's entry.
            btCollisionAlgorithmCreateFunc* f = config->getCollisionAlgorithmCreateFunc(i, j);
            if (f == direct) registerCollisionCreateFunc(i, j, &compounds_->direct);
            if (f == swapped) registerCollisionCreateFunc(i, j, &compounds_->swappedCreate);
        }
    }
}

// Defined here because unique_ptr needs the complete Compounds type to delete it.
PooledDispatcher::~PooledDispatcher() = default;

}  // namespace furrow
