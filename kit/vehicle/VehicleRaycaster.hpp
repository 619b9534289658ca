#pragma once
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <LinearMath/btTransform.h>

class btCollisionObject;
class btCollisionWorld;

namespace furrow {

// Casts a vehicle's wheel rays, ignoring its own chassis and anything without contact response.
class VehicleRaycaster final : public btVehicleRaycaster {
public:
    VehicleRaycaster(btCollisionWorld* world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    // Where the segment from-to enters a box (half extents with margin, in its own frame) through the
    // flat of a face, at least margin from its edges: the fraction along it and the face's world normal.
    // False for a miss, a segment that starts inside, and an entry near an edge.
    static bool RayBox(const btTransform& box, const btVector3& half, btScalar margin, const btVector3& from,
                       const btVector3& to, btScalar& fraction, btVector3& normal);

private:
    btCollisionWorld* world_;
    const btCollisionObject* chassis_;
};

}  // namespace furrow
