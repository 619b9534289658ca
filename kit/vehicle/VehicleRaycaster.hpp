#pragma once
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace furrow {

// Casts a vehicle's wheel rays, ignoring its own chassis and anything without contact response.
class VehicleRaycaster final : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld* world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld* world_;
    const btCollisionObject* chassis_;
};

}  // namespace furrow
