/*
 * Reserves capacity in private Bullet lists through member pointers obtained without changing
 * Bullet. Each tag struct names a member's type and declares a Get overload, which an explicit
 * instantiation of Reach defines. The two reserve functions then select the member by tag.
 */
#include "engine/physics/BulletReserve.hpp"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace furrow {
namespace {

// Bullet offers no way to reserve these lists. Member pointers to private members may be named
// in an explicit instantiation, and the friend it defines hands them out.
template <class Tag, typename Tag::Type M>
struct Reach {
    // Defined once per instantiation and found through its Tag argument.
    friend typename Tag::Type Get(Tag) { return M; }
};

struct IslandManifolds {
    using Type = btAlignedObjectArray<btPersistentManifold*> btSimulationIslandManager::*;
    // The signature must match the friend in Reach exactly for both to be one function.
    friend Type Get(IslandManifolds);
};
struct IslandBodies {
    using Type = btAlignedObjectArray<btCollisionObject*> btSimulationIslandManager::*;
    friend Type Get(IslandBodies);
};
struct CompoundStack {
    using Type = btNodeStack btCompoundCollisionAlgorithm::*;
    friend Type Get(CompoundStack);
};
struct CompoundManifolds {
    using Type = btManifoldArray btCompoundCollisionAlgorithm::*;
    friend Type Get(CompoundManifolds);
};

// Instantiating is what emits each Get; without these lines the calls below would not link.
template struct Reach<IslandManifolds, &btSimulationIslandManager::m_islandmanifold>;
template struct Reach<IslandBodies, &btSimulationIslandManager::m_islandBodies>;
template struct Reach<CompoundStack, &btCompoundCollisionAlgorithm::stack2>;
template struct Reach<CompoundManifolds, &btCompoundCollisionAlgorithm::manifoldArray>;

}  // namespace

// Capacity only: reserve leaves the lists' sizes and contents alone.
void ReserveIslandLists(btSimulationIslandManager& islands, int manifolds, int bodies) {
    (islands.*Get(IslandManifolds{})).reserve(manifolds);
    (islands.*Get(IslandBodies{})).reserve(bodies);
}

void ReserveCompoundLists(btCompoundCollisionAlgorithm& algorithm, int stack, int manifolds) {
    (algorithm.*Get(CompoundStack{})).reserve(stack);
    (algorithm.*Get(CompoundManifolds{})).reserve(manifolds);
}

}  // namespace furrow
