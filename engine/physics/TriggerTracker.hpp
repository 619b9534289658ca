#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/physics/ColliderRecord.hpp"

class btDbvtBroadphase;

namespace furrow {

class Collider;
class Engine;
class SceneObject;

// Trigger overlaps: each step's overlapping pairs compared with the previous step's give the
// enter, stay and exit events, delivered after the step from this list. A broadphase of its own
// (apart from the simulation's, which it leaves untouched) keeps the candidate pairs, so the
// search follows the pairs whose bounds overlap rather than triggers times colliders.
class TriggerTracker {
public:
    TriggerTracker();
    ~TriggerTracker();
    TriggerTracker(const TriggerTracker&) = delete;
    TriggerTracker& operator=(const TriggerTracker&) = delete;

    // This step's pairs and events, from the colliders' shapes after the step. Only the colliders
    // reported through Moved are looked at, unless TouchAll asked for all of them.
    void Update(const std::vector<std::unique_ptr<ColliderRecord>>& colliders);
    // A collider whose shape in the world was taken again since the last Update; unreshaped, one
    // of a moving body whose shape came out as it was, which is placed but keeps its overlaps.
    void Moved(ColliderRecord& record, bool reshaped = true) {
        if (reshaped) record.moved = true;
        if (record.queued) return;
        record.queued = true;
        queued_.push_back(&record);
    }
    // Colliders came, went or changed owner or trigger flag: the next Update looks at all of them.
    void TouchAll() { all_ = true; }
    // Calls OnTriggerEnter/Stay/Exit for the events of the last Update.
    void Deliver(Engine& engine);
    // A destroyed collider ends its pairs without callbacks.
    void Forget(std::uint64_t colliderId);
    // Takes a collider leaving the world out of the broadphase.
    void Remove(ColliderRecord& record);
    void Clear() {
        pairs_.clear();
        all_ = true;
    }
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
        Ref<SceneObject> ba, bb;  // objects of the attached bodies
        // Read only while no collider left the world since the pair was found.
        const ColliderRecord *ra = nullptr, *rb = nullptr;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    static bool Less(const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    static void Deliver(Engine& engine, Phase phase, const Ref<Collider>& self,
                        const Ref<SceneObject>& bodyObj, const Ref<Collider>& other);
    void Place(ColliderRecord& record);
    // The broadphase's candidates, exactly tested; with onlyMoved, those with a moved side.
    void Search(bool onlyMoved);

    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::vector<Pair> pairs_, nextPairs_, found_;
    std::vector<Event> events_;
    std::vector<ColliderRecord*> queued_;
    bool all_ = true;
};

}  // namespace furrow
