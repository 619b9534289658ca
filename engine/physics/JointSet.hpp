#pragma once
#include <memory>
#include <vector>

class btDynamicsWorld;
class btTypedConstraint;

namespace furrow {

class Joint;
struct BodyRecord;

// The joints of a physics world and the Bullet constraints that hold them.
class JointSet {
public:
    JointSet();
    ~JointSet();
    JointSet(const JointSet&) = delete;
    JointSet& operator=(const JointSet&) = delete;

    void Add(Joint* j);
    void Remove(Joint* j, btDynamicsWorld* world);
    // Releases the joints holding body (world may be null once torn down).
    void Release(const BodyRecord& body, btDynamicsWorld* world);
    void ReleaseAll(btDynamicsWorld* world);
    // Leaves the joints without a world, as when it is destroyed.
    void DetachAll();
    // Joins or releases each joint as its bodies and connected body field now say.
    void Sync(btDynamicsWorld& world, const std::vector<std::unique_ptr<BodyRecord>>& bodies);

private:
    struct Record;
    void Drop(Record& jr, btDynamicsWorld* world);
    static void Hold(const Record& jr, int delta);
    std::vector<std::unique_ptr<Record>> joints_;
};

}  // namespace furrow
