/*
 * Gives each engine object a slot and generation for as long as it lives, and forwards destroy and
 * keep requests to the current engine. The constructor claims a slot and the destructor returns it
 * for reuse, while Object::Resolve reads the same table through the pointer and count that Publish
 * sets.
 */
#include "engine/core/Object.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {

// Slot 0 stays empty so that a zero handle is the null handle.
struct ObjectSlots {
    static std::vector<Object::SlotEntry>& Table() {
        static std::vector<Object::SlotEntry> slots(1);
        return slots;
    }
    static void Publish() {
        auto& t = Table();
        Object::slotData_ = t.data();
        Object::slotCount_ = static_cast<std::uint32_t>(t.size());
    }
};

namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::uint64_t nextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {
    auto& slots = ObjectSlots::Table();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        // Growth can move the table's storage, so the published pointer must be refreshed before
        // any lookup; reusing a slot moves nothing.
        ObjectSlots::Publish();
    }
    SlotEntry& s = slots[slot_];
    // Raised here and again on destruction: a slot's first object has generation 1, the freed slot
    // 2, the next object 3, so old handles no longer match.
    ++s.generation;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    SlotEntry& s = ObjectSlots::Table()[slot_];
    s.object = nullptr;
    ++s.generation;
    FreeSlots().push_back(slot_);
}

void Object::Destroy(Object* obj, float delay) {
    if (obj != nullptr && Engine::Current() != nullptr) Engine::Current()->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj != nullptr && Engine::Current() != nullptr) Engine::Current()->DestroyImmediate(obj);
}

void Object::KeepAcrossScenes(Object* obj) {
    if (obj == nullptr || Engine::Current() == nullptr) return;
    if (auto* go = dynamic_cast<SceneObject*>(obj)) {
        Engine::Current()->KeepAcrossScenes(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        // A component is kept by keeping its whole scene object; objects of other kinds are
        // ignored.
        Engine::Current()->KeepAcrossScenes(c->sceneObject());
    }
}

}  // namespace furrow
