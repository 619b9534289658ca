#include "engine/physics/PooledSolver.hpp"

namespace furrow {
namespace {

// Far above what a scene of the game solves in one island: bodies, contact points, joint rows.
constexpr int kBodies = 512;
constexpr int kContacts = 2048;
constexpr int kJointRows = 512;
constexpr int kJoints = 128;

}  // namespace

PooledSolver::PooledSolver() {
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    // Up to two friction directions per contact (the engine sets no rolling friction).
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
    m_tmpSolverNonContactConstraintPool.reserve(kJointRows);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(2 * kContacts);
    m_orderNonContactConstraintPool.reserve(kJointRows);
    m_tmpConstraintSizesPool.reserve(kJoints);
}

}  // namespace furrow
