#include "engine/core/Object.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace furrow {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

// Slot 0 stays empty so that a zero handle is the null handle.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::uint64_t nextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(nextInstanceId++) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    if (!free.empty()) {
        slot_ = free.back();
        free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& s = slots[slot_];
    ++s.generation;
    s.object = this;
    generation_ = s.generation;
}

Object::~Object() {
    Slot& s = Slots()[slot_];
    s.object = nullptr;
    ++s.generation;
    FreeSlots().push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = Slots();
    if (slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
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
        Engine::Current()->KeepAcrossScenes(c->sceneObject());
    }
}

}  // namespace furrow
