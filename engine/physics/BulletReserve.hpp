#pragma once
// Sizes up front the lists that Bullet keeps private and grows on the heap mid-step.
class btCompoundCollisionAlgorithm;
class btSimulationIslandManager;

namespace furrow {

// The island manager's lists of one step's manifolds and bodies.
void ReserveIslandLists(btSimulationIslandManager& islands, int manifolds, int bodies);
// A compound algorithm's traversal stack and its children's manifolds.
void ReserveCompoundLists(btCompoundCollisionAlgorithm& algorithm, int stack, int manifolds);

}  // namespace furrow
