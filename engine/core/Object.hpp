#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/core/ObjectPool.hpp"

namespace furrow {

class SceneObject;
class Component;
class Transform;

// Base of everything the engine can reference by handle: game objects, components and assets.
// Identity lives in a slot table so that Ref<T> can tell a destroyed target from a live one
// without ever touching freed memory.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Every object lives in pooled storage (see ObjectPool); the deleting destructor passes the
    // size of the most derived class.
    static void* operator new(std::size_t bytes) { return ObjectPool::Allocate(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { ObjectPool::Free(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t a) { return ::operator new(bytes, a); }
    // The unsized aligned form: compilers without sized deallocation (clang by default) lack the other.
    static void operator delete(void* p, std::size_t /*bytes*/, std::align_val_t a) noexcept {
        ::operator delete(p, a);
    }

    // Unique for the life of the process, never reused.
    std::uint64_t Id() const { return instanceId_; }
    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    // Destroy acts at the end of the frame; DestroyImmediate at once. Destroying a component
    // removes it from its object; destroying a game object removes it with its children.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void KeepAcrossScenes(Object* obj);

    // Looks an object up by slot and generation; null once destroyed. Inline: every Ref read
    // comes through here.
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation) {
        if (slot >= slotCount_) return nullptr;
        const SlotEntry& s = slotData_[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct SlotEntry {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // A view of the slot table kept in Object.cpp, refreshed when it grows; constant-initialised,
    // so a lookup before any object exists reads an empty table.
    static inline SlotEntry* slotData_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
    friend struct ObjectSlots;

    std::uint64_t instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace furrow
