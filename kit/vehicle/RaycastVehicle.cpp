/*
 * Leaves out Bullet's wheel update while the chassis is static or kinematic and passes the step on
 * otherwise.
 */
#include "kit/vehicle/RaycastVehicle.hpp"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace furrow {

void RaycastVehicle::updateAction(btCollisionWorld* world, btScalar step) {
    if (getRigidBody()->isStaticOrKinematicObject()) return;
    btRaycastVehicle::updateAction(world, step);
}

}  // namespace furrow
