#pragma once
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace furrow {

// Bullet's sequential impulse solver with its per-step pools sized up front, so a step that
// solves more contacts than any before it does not grow them on the heap.
class PooledSolver final : public btSequentialImpulseConstraintSolver {
public:
    PooledSolver();
};

}  // namespace furrow
