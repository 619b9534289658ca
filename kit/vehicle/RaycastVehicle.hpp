#pragma once
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace furrow {

// Bullet's raycast vehicle, resting while its chassis is kinematic (frozen): the wheels would
// otherwise divide by the chassis's zero inverse mass.
class RaycastVehicle final : public btRaycastVehicle {
public:
    using btRaycastVehicle::btRaycastVehicle;

    void updateAction(btCollisionWorld* world, btScalar step) override;
};

}  // namespace furrow
