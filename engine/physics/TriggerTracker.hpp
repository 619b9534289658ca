#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"

namespace furrow {

class Collider;
class Engine;
class SceneObject;
struct ColliderRecord;

// Trigger overlaps: each step's overlapping pairs compared with the previous step's give the
// enter, stay and exit events, delivered after the step from this list.
class TriggerTracker {
public:
    TriggerTracker();

    // This step's pairs and events, from the colliders' shapes after the step.
    void Update(const std::vector<std::unique_ptr<ColliderRecord>>& colliders);
    // Calls OnTriggerEnter/Stay/Exit for the events of the last Update.
    void Deliver(Engine& engine);
    // A destroyed collider ends its pairs without callbacks.
    void Forget(std::uint64_t colliderId);
    void Clear() { pairs_.clear(); }
    std::size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        std::uint64_t a = 0, b = 0;
        Ref<Collider> ca, cb;
        Ref<SceneObject> ba, bb;  // objects of the attached bodies
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
    };

    static bool Less(const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }
    static void Deliver(Engine& engine, Phase phase, const Ref<Collider>& self,
                        const Ref<SceneObject>& bodyObj, const Ref<Collider>& other);

    std::vector<Pair> pairs_, nextPairs_;
    std::vector<Event> events_;
};

}  // namespace furrow
