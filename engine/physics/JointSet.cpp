/*
 * Keeps one record per registered joint and creates or drops its Bullet constraint as the two
 * bodies come and go. Sync compares the bodies a joint wants with those its record holds and
 * rebuilds the constraint only when they differ. Every release goes through Drop, which keeps the
 * joint counts of the bodies balanced with those added by Sync.
 */
#include "engine/physics/JointSet.hpp"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/BodyRecord.hpp"
#include "engine/physics/BulletMath.hpp"
#include "engine/physics/ConfigurableJoint.hpp"
#include "engine/physics/Joint.hpp"
#include "engine/physics/Pose.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace furrow {

// c, a and b are set together by Sync and cleared together by Drop; a record without c is a joint
// waiting for its bodies.
struct JointSet::Record {
    Joint* j = nullptr;
    std::unique_ptr<btTypedConstraint> c;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
};

namespace {

// Locked: lower == upper; free: lower > upper.
void Range(ConfigurableJointMotion mo, float lo, float hi, float& outLo, float& outHi) {
    if (mo == ConfigurableJointMotion::Locked) {
        outLo = outHi = 0;
    } else if (mo == ConfigurableJointMotion::Free) {
        outLo = 1;
        outHi = -1;
    } else {
        outLo = lo;
        outHi = hi;
    }
}

std::unique_ptr<btTypedConstraint> MakeConfigurable(const ConfigurableJoint& cj, btRigidBody& a, btRigidBody& b,
                                                    const btTransform& frameA, const btTransform& frameB) {
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB);
    // The sign is dropped because a negative limit would put lower above upper, which means free.
    // A limit of 0 on a Limited axis gives 0 to 0, the same as Locked.
    const float L = std::fabs(cj.linearLimit);
    btVector3 llo, lhi, alo, ahi;
    float lo = 0, hi = 0;
    Range(cj.xMotion, -L, L, lo, hi);
    llo.setX(lo), lhi.setX(hi);
    Range(cj.yMotion, -L, L, lo, hi);
    llo.setY(lo), lhi.setY(hi);
    Range(cj.zMotion, -L, L, lo, hi);
    llo.setZ(lo), lhi.setZ(hi);
    // Limits are stored in degrees and Bullet takes radians: 90 becomes about 1.571. X uses its
    // low and high values as given, while Y and Z are symmetric about 0.
    const float d = (std::numbers::pi_v<float> / 180.0f);
    Range(cj.angularXMotion, cj.lowAngularXLimit * d, cj.highAngularXLimit * d, lo, hi);
    alo.setX(lo), ahi.setX(hi);
    Range(cj.angularYMotion, -std::fabs(cj.angularYLimit) * d, std::fabs(cj.angularYLimit) * d, lo, hi);
    alo.setY(lo), ahi.setY(hi);
    Range(cj.angularZMotion, -std::fabs(cj.angularZLimit) * d, std::fabs(cj.angularZLimit) * d, lo, hi);
    alo.setZ(lo), ahi.setZ(hi);
    c->setLinearLowerLimit(llo);
    c->setLinearUpperLimit(lhi);
    c->setAngularLowerLimit(alo);
    c->setAngularUpperLimit(ahi);
    return c;
}

}  // namespace

// Joined or released, both bodies move again, and may sleep only while no joint holds them.
void JointSet::Hold(const Record& jr, int delta) {
    for (BodyRecord* b : {jr.a, jr.b}) {
        if (b == nullptr) continue;
        b->joints += delta;
        b->Wake();
    }
}

JointSet::JointSet() = default;
JointSet::~JointSet() = default;

void JointSet::Add(Joint* j) {
    auto rec = std::make_unique<Record>();
    rec->j = j;
    joints_.push_back(std::move(rec));
}

void JointSet::Remove(Joint* j, btDynamicsWorld* world) {
    auto it = std::find_if(joints_.begin(), joints_.end(), [j](const auto& r) { return r->j == j; });
    if (it != joints_.end()) {
        Drop(**it, world);
        joints_.erase(it);
    }
}

void JointSet::Drop(Record& jr, btDynamicsWorld* world) {
    // The bodies are still needed by Hold, and the world holds a plain pointer to the constraint,
    // so both steps come before the reset. On a joint that is not joined this only clears fields
    // that are already empty.
    if (jr.c) {
        Hold(jr, -1);
        if (world != nullptr) world->removeConstraint(jr.c.get());
        jr.c.reset();
    }
    jr.a = jr.b = nullptr;
    jr.j->joined_ = false;
}

// The records stay, so a later Sync can join them again once both bodies are back.
void JointSet::Release(const BodyRecord& body, btDynamicsWorld* world) {
    for (auto& jr : joints_) {
        if (jr->a == &body || jr->b == &body) Drop(*jr, world);
    }
}

void JointSet::ReleaseAll(btDynamicsWorld* world) {
    for (auto& jr : joints_) Drop(*jr, world);
}

// Only cuts the link back, so that joints outliving the world do not call Remove on it.
void JointSet::DetachAll() {
    for (auto& jr : joints_) jr->j->world_ = nullptr;
}

void JointSet::Sync(btDynamicsWorld& world, const std::vector<std::unique_ptr<BodyRecord>>& bodies) {
    for (auto& jp : joints_) {
        Record& jr = *jp;
        Joint& j = *jr.j;
        BodyRecord* a = BodyRecord::Of(bodies, j.GetComponent<Rigidbody>());
        BodyRecord* b = BodyRecord::Of(bodies, j.connectedBody.get());
        // A joint connected to its own body counts as not wanted.
        const bool want = a != nullptr && b != nullptr && a != b;
        // While the pair stays the same the constraint is kept as built, so a changed anchor,
        // motion or limit takes effect at the next join.
        if (want && jr.c && jr.a == a && jr.b == b) continue;
        if (!want && !jr.c) continue;
        Drop(jr, &world);
        if (!want) continue;
        // Bullet's body transform has no scale, so the anchor is scaled here.
        const Vector3 s = Pose::Of(j.transform()).s;
        const btTransform frameA(btQuaternion::getIdentity(), ToBt(Vector3::Scale(s, j.anchor)));
        // Expresses the anchor frame of a in b's space, so the present relative pose becomes the
        // rest pose. Unrotated, with a at (2,0,0), b at (5,0,0) and anchor (0,1,0), frameB lies at
        // (-3,1,0). Both Bullet bodies must already exist and be in position.
        const btTransform frameB =
            b->body->getWorldTransform().inverse() * a->body->getWorldTransform() * frameA;
        if (j.kind() == JointKind::Fixed) {
            jr.c = std::make_unique<btFixedConstraint>(*a->body, *b->body, frameA, frameB);
        } else {
            // The cast relies on kind(): any kind other than Fixed ends up here.
            jr.c = MakeConfigurable(static_cast<const ConfigurableJoint&>(j), *a->body, *b->body, frameA, frameB);
        }
        // Bullet's flag asks whether to disable collisions between the two bodies, hence the
        // negation.
        world.addConstraint(jr.c.get(), !j.enableCollision);
        jr.a = a;
        jr.b = b;
        Hold(jr, +1);
        j.joined_ = true;
    }
}

}  // namespace furrow
